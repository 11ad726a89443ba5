/*
 * Loads keyed clips from JSON and poses an object and its descendants at a given moment. `pose`
 * samples each track that has keys; callers first bring their time into the clip with `confine`.
 */
#include "platform/graphics/motion/animation_clip.h"

#include "platform/assets/field_reader.h"

namespace velmora {
namespace {

// Needs at least one key, which `pose` checks. The first key later than `time` ends the stretch:
// between x = 0 at 0 s and x = 10 at 2 s, 0.5 s blends by 0.25 to 2.5. Outside the keys, both ends
// are the same key.
Vec3 sample(const std::vector<Vec4>& keys, float time) {
    const auto next = std::ranges::find_if(keys, [&](const Vec4& key) { return key[0] > time; });
    const Vec4& before = next == keys.begin() ? *next : *(next - 1);
    const Vec4& after = next == keys.end() ? before : *next;
    const Vec4 blend = lerp(before, after, inverseLerp(before[0], after[0], time));
    return {blend[1], blend[2], blend[3]};
}

}  // namespace

Asset<AnimationClip> AnimationClip::load(AssetLibrary& library, std::string_view file) {
    auto clip = std::make_shared<AnimationClip>();
    readJson(asText(library.read(file)), {std::string(file), &library}, *clip);
    return clip;
}

void AnimationClip::pose(Object& animated, float time) const {
    for (const Track& track : tracks) {
        const Ref<Object> target =
            track.target.empty() ? Ref<Object>(animated) : animated.findChild(track.target);
        if (!target) continue;
        if (!track.position.empty()) target->setLocalPosition(sample(track.position, time));
        if (!track.rotation.empty()) target->setLocalEuler(sample(track.rotation, time));
        if (!track.scale.empty()) target->setLocalScale(sample(track.scale, time));
    }
}

float AnimationClip::confine(float time) const {
    // An empty clip has one moment; without this, mod would divide by 0 and clamp could get its
    // limits reversed.
    if (length <= 0) return 0;
    // glm::mod rounds down, so running backwards works too: -0.25 in a loop of 2 becomes 1.75.
    return loop ? glm::mod(time, length) : std::clamp(time, 0.0f, length);
}

}  // namespace velmora
