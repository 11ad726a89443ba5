#pragma once

#include <map>

#include "platform/graphics/motion/animation_clip.h"
#include "platform/scene/component.h"

namespace velmora {

/// Plays one of its named clips at a time on its object, in scaled time.
class Animation : public Component {
public:
    struct Playhead {
        /// Seconds into the clip; back at 0 once it has stopped.
        float time = 0;
        /// Below 0 the clip runs backwards.
        float speed = 1;
    };

    std::map<std::string, Asset<AnimationClip>> clips;
    /// A clip to play from the start, such as a windmill's.
    std::string autoplay;

    VELMORA_FIELDS(Animation, clips, autoplay);

    /// Throws for a name that no clip has, as `play` does.
    Playhead& playhead(const std::string& clip);
    /// Goes on from the clip's playhead; backwards from 0 means from its end. A clip that does not
    /// loop stops by itself, in its last pose.
    void play(const std::string& clip);
    void stop();
    bool isPlaying() const { return playing != nullptr; }

private:
    void Start() override;
    void Update() override;

    std::map<std::string, Playhead> playheads;
    Asset<AnimationClip> playing;
    Playhead* running = nullptr;
};

}  // namespace velmora
