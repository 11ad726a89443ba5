#pragma once

#include <string>

#include "content/sound/synth.h"

namespace velmora {

/// The text, spoken by the announcer's synthetic voice, at the rate of `Wave`.
Wave speak(const std::string& text);

}  // namespace velmora
