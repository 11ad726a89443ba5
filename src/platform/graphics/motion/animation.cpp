/*
 * Advances the running clip's playhead each frame and poses the object by it. `playing` and
 * `running` are set and cleared together, so `Update` needs to test only one of them.
 */
#include "platform/graphics/motion/animation.h"

#include "platform/assets/component_type.h"
#include "platform/scene/timing.h"

namespace velmora {

VELMORA_COMPONENT(Animation);

Animation::Playhead& Animation::playhead(const std::string& clip) {
    const auto found = clips.find(clip);
    if (found == clips.end() || !found->second) {
        throw ContentError(describe() + " has no clip \"" + clip + "\"");
    }
    // A first request creates the playhead. Map entries keep their address when others are added,
    // so `running` may point at one.
    return playheads[clip];
}

void Animation::play(const std::string& clip) {
    // Looked up before anything stops, so an unknown name throws and leaves the current clip
    // running.
    Playhead& chosen = playhead(clip);
    if (running != &chosen) stop();
    running = &chosen;
    playing = clips.at(clip);
    if (chosen.speed < 0 && chosen.time <= 0) chosen.time = playing->length;
}

void Animation::stop() {
    if (running) running->time = 0;
    running = nullptr;
    playing = nullptr;
}

void Animation::Start() {
    if (!autoplay.empty()) play(autoplay);
}

void Animation::Update() {
    if (!playing) return;
    running->time = playing->confine(running->time + running->speed * timing::delta());
    // Posed before the stop, so the end itself is shown. With length 2, a step from 1.95 to 2.05
    // is held at 2, posed, and then the playhead goes back to 0.
    playing->pose(object(), running->time);
    const bool at_end = running->speed < 0 ? running->time <= 0 : running->time >= playing->length;
    if (at_end && !playing->loop) stop();
}

}  // namespace velmora
