/*
 * Whole-texel arithmetic for letting one larger still shadow map serve the squares of many frames.
 */
#include "platform/graphics/view/shadow_squares.h"

namespace velmora {

std::optional<glm::ivec2> cornerWithin(const ShadowSquare& outer, const ShadowSquare& inner) {
    // With sides 8 and 4 and middles (0, 0) and (1, 0), the corner is (3, 2), within the room of
    // 4.
    const glm::i64vec2 corner =
        inner.middle - glm::i64vec2(inner.side / 2) - (outer.middle - glm::i64vec2(outer.side / 2));
    const std::int64_t room = outer.side - inner.side;
    for (int axis = 0; axis < 2; ++axis) {
        if (corner[axis] < 0 || corner[axis] > room) return std::nullopt;
    }
    return glm::ivec2(corner);
}

ShadowSquare stillSquareFor(const ShadowSquare& frame, Vec2 ahead, int side) {
    const float length = glm::length(ahead);
    const Vec2 along = length > 0 ? ahead / length : Vec2(0);
    // For sides 2048 and 1024 this is 256: of 512 spare texels on each side, 768 then lie ahead
    // and 256 behind.
    const double shift = (side - frame.side) / 4.0;
    const glm::i64vec2 step(std::llround(along.x * shift), std::llround(along.y * shift));
    return {frame.middle + step, side, frame.depth};
}

bool serves(const ShadowSquare& still, const ShadowSquare& frame, double depth_slack) {
    return std::abs(still.depth - frame.depth) <= depth_slack && cornerWithin(still, frame);
}

}  // namespace velmora
