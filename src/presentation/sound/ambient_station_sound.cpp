/*
 * Plays the announcement five seconds after the start, checks once a second whether it has ended,
 * and repeats it after a five-second pause.
 */
#include "presentation/sound/ambient_station_sound.h"

#include "platform/assets/component_type.h"
#include "platform/audio/audio_source.h"

namespace velmora {
namespace {

constexpr float kFirstAnnouncement = 5;
constexpr float kLook = 1;
constexpr float kPause = 5;

}  // namespace

VELMORA_COMPONENT(AmbientStationSound);

Routine AmbientStationSound::Sound() {
    co_await seconds(kFirstAnnouncement);
    for (;;) {
        if (!anouncement.empty() && anouncement[0]) anouncement[0]->play();
        // Without a source this is skipped, and the loop merely waits five seconds a round.
        while (!anouncement.empty() && anouncement[0] && anouncement[0]->isPlaying()) {
            co_await seconds(kLook);
        }
        co_await seconds(kPause);
    }
}

}  // namespace velmora
