#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset_library.h"
#include "platform/base/fields.h"
#include "platform/base/math.h"

namespace velmora {

/// Keyed movements of an object and its descendants. A template holds one in place, or names a
/// JSON file of the same form.
struct AnimationClip {
    /// Keys are [time, x, y, z] by rising time, joined by straight lines. What has none is left be.
    struct Track {
        /// A path "a/b" from the animated object; empty for that object itself.
        std::string target;
        std::vector<Vec4> position;
        /// Euler angles, so two keys can make a full turn.
        std::vector<Vec4> rotation;
        std::vector<Vec4> scale;

        VELMORA_FIELDS(Track, target, position, rotation, scale);
    };

    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;

    VELMORA_FIELDS(AnimationClip, length, loop, tracks);

    static Asset<AnimationClip> load(AssetLibrary& library, std::string_view file);

    /// Sets the local poses of that moment. Targets that are missing are passed over.
    void pose(Object& animated, float time) const;
    /// Brings a time that has run past either end round again, or holds it at that end.
    float confine(float time) const;
};

}  // namespace velmora
