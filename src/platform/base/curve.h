#pragma once

#include <optional>
#include <vector>

namespace velmora {

/// A value over time (or over any other input), given by keys and held level beyond them.
class AnimationCurve {
public:
    /// Between keys without slopes the curve is straight.
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slope;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> unsorted_keys);

    /// 0 for a curve without keys.
    float evaluate(float time) const;

private:
    std::vector<Key> sorted_keys;
};

}  // namespace velmora
