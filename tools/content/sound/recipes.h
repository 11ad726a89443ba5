#pragma once

#include <cstdint>
#include <vector>

#include "content/sound/synth.h"

namespace velmora {

/// How a locomotive sounds, from its description.
struct EngineVoice {
    bool electric = true;
    /// The hum's or the firing's fundamental.
    float base_hertz = 100;
    /// An electric's inverter whine, or a diesel's turbo.
    float whine_hertz = 900;
    /// How much of the upper partials is heard, 0 to 1.
    float brightness = 0.5f;
    /// The notes of the horn, sounded together.
    std::vector<float> horn_hertz;
    std::uint64_t seed = 1;
};

// The loops run seamlessly from their end into their start; the others begin and end in silence.
Wave electricHum(const EngineVoice& voice);
Wave dieselThrob(const EngineVoice& voice);
Wave horn(const EngineVoice& voice);

/// Rolling on plain track with its rail joints, in one of four speed bands (0 to 3).
Wave rolling(int band);
Wave brakeSqueal();
/// The wheels running over points, for one of three speed ranges (0 to 2).
Wave pointsClick(int range);
/// Running through the curve of the diverging route.
Wave divergingRoute();
Wave bridge();
Wave tunnel();
Wave generator();
/// A door moving; it is played slowed to 0.3.
Wave doors();
Wave pantographMotor();
Wave pantographSpark();
/// One sweep, there and back; it is played slowed to 0.6.
Wave wipers();
Wave rain();
Wave thunder(int strike);
Wave unlockChime();
/// The notes that come before an announcement.
Wave stationChime();

}  // namespace velmora
