/*
 * Builds what a sky is drawn from: rings of hill triangles, a picture of cloud shapes, and
 * billboards for clouds, stars and the moon. `shapeHills` lays down quads of six vertices, and
 * `hillRunsInView` relies on that grouping when it picks the ones to draw. `placeClouds` likewise
 * counts on the stacked layout that `paintCloudShapes` gives its picture. Scatters start from
 * fixed numbers, so that repeated calls agree on where things stand.
 */
#include "platform/sky/sky_shapes.h"

#include "platform/graphics/noise_picture.h"
#include "platform/graphics/scatter.h"

namespace velmora {
namespace {

/// Heights are tangents of the angle above the horizon.
struct HillRange {
    float height;
    int summits;

    // From 0 for the nearest range to 1 for the farthest. It also scales the sharp peaks and how
    // strongly `hill_height` raises the crest.
    float distance;
};
constexpr std::array<HillRange, 3> kRanges{{{0.03f, 16, 0}, {0.066f, 8, 0.5f}, {0.088f, 8, 1}}};
constexpr int kHillSegments = 256;
// Just below the plain's upper edge at 0, so that the two overlap and do not merely touch.
constexpr float kHillFoot = -0.0005f;

constexpr int kCloudShapes = 4;
constexpr glm::ivec2 kCloudSize{320, 128};

/// One ball of a heaped cloud, in heights of its picture from the bottom left.
struct Puff {
    Vec2 center;
    float radius;
};

float riseOf(const HillRange& range, float turn) {
    const Vec2 spot(turn + 1, range.distance * 0.3f + 0.1f);
    // Turns 0 and 1 are the same place on the horizon, so the noise has to repeat over one turn,
    // or the ring would close with a step.
    const float rolling = 0.55f + 0.5f * tilingNoise(spot, range.summits, 4, 7);
    // Folding noise at zero makes sharp summits.
    const float peaks = 0.22f - 0.7f * std::abs(tilingNoise(spot, range.summits * 2, 2, 3));
    // The floor keeps a crest above its foot. Where both noises are zero, the farthest range rises
    // 0.77, which `shapeHills` multiplies by 0.088.
    return std::max(rolling + peaks * range.distance, 0.1f);
}

Vec3 aroundHorizon(float turn, float height) {
    // The level part has length 1, which is what makes `height` a tangent. The sum is not
    // normalized.
    return angleAxis(turn * 360, kUp) * kForward + kUp * height;
}

/// A band of triangles between the lower and upper vertices that `vertexAt(turn, upper)` gives.
template <class VertexAt>
void addRing(std::vector<HillVertex>& vertices, int segments, VertexAt vertexAt) {
    constexpr std::array<std::pair<int, bool>, 6> kQuad{
        {{0, false}, {0, true}, {1, true}, {0, false}, {1, true}, {1, false}}};
    for (int segment = 0; segment < segments; ++segment) {
        for (const auto& [step, upper] : kQuad) {
            // The last segment ends at turn 1 and does not go back to 0, so `turn` never runs
            // backwards within a quad.
            vertices.push_back(
                vertexAt(static_cast<float>(segment + step) / static_cast<float>(segments), upper));
        }
    }
}

std::vector<Puff> heapPuffs(Scatter& scatter) {
    constexpr int kPuffs = 26;
    constexpr float kMiddle = 0.5f * kCloudSize.x / kCloudSize.y;
    const float summit = scatter.between(-0.35f, 0.35f);
    std::vector<Puff> puffs;
    for (int i = 0; i < kPuffs; ++i) {
        // Each puff falls at random within its own slot of the width, so the cloud has no wide
        // gaps. The first lies between -1 and about -0.92.
        const float along = (static_cast<float>(i) + scatter.between(0, 1)) / kPuffs * 2 - 1;
        const float bulk = std::max(1 - std::abs(along - summit) / 1.15f, 0.0f);
        const float radius = (0.07f + 0.17f * bulk) * scatter.between(0.65f, 1.1f);
        const float lift = bulk * bulk * scatter.between(0, 0.42f);
        // The middle is at 1.25, so centres run from 0.23 to 2.27 in a picture 2.5 wide. Puffs
        // near the summit are larger and may be lifted higher.
        puffs.push_back({{kMiddle + along * 1.02f, 0.17f + radius * 0.45f + lift}, radius});
    }
    return puffs;
}

Pixel cloudPixel(Vec2 point, const std::vector<Puff>& puffs, int seed) {
    constexpr float kBase = 0.13f;
    const auto near = [&](const Puff& puff) {
        // A cheap test that spares empty pixels the noise. It reaches beyond the 1.41 radii at
        // which the loop below ignores a puff, which leaves some room for the shift of the point.
        return glm::distance(point, puff.center) < puff.radius * 1.6f;
    };
    if (std::ranges::none_of(puffs, near)) return Pixel(0);
    point += 0.035f * Vec2(tilingNoise(point / 4.0f, 32, 2, seed),
                           tilingNoise(point / 4.0f, 32, 2, seed + 50));
    // The depth within the deepest puff, in picture heights; negative outside them all.
    float inside = -1;
    // Not quite zero, so that the division holds when every puff is skipped.
    float weights = 1e-6f;
    Vec2 facing(0);
    for (const Puff& puff : puffs) {
        const Vec2 away = (point - puff.center) / puff.radius;
        const float square = glm::dot(away, away);
        if (square > 2) continue;
        inside = std::max(inside, (1 - std::sqrt(square)) * puff.radius);
        // Falls from 8 at the centre to 0 where the loop starts to skip puffs, so their influence
        // ends without an edge.
        const float weight = (2 - square) * (2 - square) * (2 - square);
        facing += away * weight;
        weights += weight;
    }
    facing /= weights;
    // What faces up or lies high is lighter: 0.2 above the base with `facing.y` at 0.4 gives 0.66.
    const float light = 0.12f + 0.5f * facing.y + 1.7f * (point.y - kBase);
    const float opacity = glm::smoothstep(-0.012f, 0.04f, inside) *
                          glm::smoothstep(kBase - 0.03f, kBase + 0.07f, point.y);
    // The channels hold data, not a colour: red is the sideways facing, with 0.5 for neither side,
    // green the light, and alpha the opacity.
    return toPixel({0.5f + 0.5f * facing.x, light, 0, opacity});
}

Billboard facingEye(Vec3 center, Vec2 half_size, Vec4 color) {
    // The eye is taken to be at the origin, so the centre is also the direction of view.
    const Quat facing = lookRotation(center);
    return {center, facing * kRight * half_size.x, facing * kUp * half_size.y, color};
}

}  // namespace

std::vector<HillVertex> shapeHills() {
    constexpr int kPlainSegments = 16;
    constexpr float kPlainDrop = -50;
    std::vector<HillVertex> vertices;
    for (const HillRange& range : kRanges) {
        addRing(vertices, kHillSegments, [&](float turn, bool crest) {
            const float rise = crest ? riseOf(range, turn) : 0;
            return HillVertex{aroundHorizon(turn, crest ? rise * range.height : kHillFoot), turn,
                              rise, range.distance};
        });
    }
    // The plain fills the view from the horizon down to almost straight below, where a tangent of
    // 50 is about 89 degrees.
    addRing(vertices, kPlainSegments, [](float turn, bool top) {
        return HillVertex{aroundHorizon(turn, top ? 0 : kPlainDrop), turn, 0, 0};
    });
    return vertices;
}

// A quad is dropped when all its corners, at both heights tested, lie beyond one and the same side
// of the view. Any other is kept, even if it may not show in the end. Neighbouring quads are
// joined into one run.
std::vector<VertexRun> hillRunsInView(std::span<const HillVertex> hills,
                                      const Mat4& view_projection, float hill_height) {
    constexpr int kQuadVertices = 6;
    // Beyond a side by less than this is kept, so that rounding never drops what shows.
    constexpr float kSlack = 1e-3f;
    // Directions have no place: only the first three columns act, and the height moves a corner
    // along the second.
    const Vec4 across = view_projection[0];
    const Vec4 up = view_projection[1];
    const Vec4 ahead = view_projection[2];
    std::vector<VertexRun> runs;
    for (int first = 0; first + kQuadVertices <= static_cast<int>(hills.size());
         first += kQuadVertices) {
        // Bits of the sides that every corner lies beyond so far.
        unsigned beyond_all = ~0u;
        for (int at = first; at < first + kQuadVertices && beyond_all != 0; ++at) {
            const HillVertex& vertex = hills[static_cast<std::size_t>(at)];
            // The shader raises a corner by the height and may lower it to the horizon.
            const float raised = vertex.direction.y * lerp(1.0f, hill_height, vertex.distance);
            const Vec4 level = across * vertex.direction.x + ahead * vertex.direction.z;
            // Both ends of the span in which the shader may place the corner are tested.
            for (const float height : {std::min(raised, 0.0f), std::max(raised, 0.0f)}) {
                const Vec4 clip = level + up * height;
                const float slack = kSlack * (std::abs(clip.w) + 1);
                unsigned beyond = 0;
                if (clip.x > clip.w + slack) beyond |= 1u;
                if (clip.x < -clip.w - slack) beyond |= 2u;
                if (clip.y > clip.w + slack) beyond |= 4u;
                if (clip.y < -clip.w - slack) beyond |= 8u;
                if (clip.w < -slack) beyond |= 16u;
                // Only sides shared by all the corners survive. One corner beyond the right (1)
                // and one beyond the left (2) leave 0, and the quad is kept, as it may cross the
                // view.
                beyond_all &= beyond;
            }
        }
        if (beyond_all != 0) continue;
        // After a run of 0 to 5, a quad at 6 makes it twelve vertices long.
        if (!runs.empty() && runs.back().first + runs.back().count == first) {
            runs.back().count += kQuadVertices;
        } else {
            runs.push_back({first, kQuadVertices});
        }
    }
    return runs;
}

Picture paintCloudShapes() {
    Picture shapes(kCloudSize.x, kCloudSize.y * kCloudShapes);
    Scatter scatter(3);
    for (int shape = 0; shape < kCloudShapes; ++shape) {
        const std::vector<Puff> puffs = heapPuffs(scatter);
        for (int y = 0; y < kCloudSize.y; ++y) {
            for (int x = 0; x < kCloudSize.x; ++x) {
                // Rows count from the top but puffs from the bottom, so y is turned over: row 0
                // lies at height 1.
                const Vec2 point = Vec2(x, kCloudSize.y - y) / static_cast<float>(kCloudSize.y);
                shapes.at(x, shape * kCloudSize.y + y) = cloudPixel(point, puffs, shape);
            }
        }
    }
    return shapes;
}

std::vector<Billboard> placeClouds(float drift, Vec3 light_direction) {
    // The clouds float in a square at height 1, and come round again when they drift out of it.
    constexpr int kClouds = 84;
    constexpr float kFieldRadius = 11;
    constexpr Vec2 kWind{0.25f, 0.1f};
    Scatter scatter(5);
    std::vector<Billboard> clouds;
    for (int i = 0; i < kClouds; ++i) {
        const Vec3 start = scatter.inCube() * kFieldRadius;
        const float width = scatter.between(0.35f, 0.95f);
        const Vec2 half_size(width, width * scatter.between(0.3f, 0.42f));
        // Wraps each coordinate into -11 to 11: a sum of 21 gives 10, and 23 gives -10.
        const Vec2 spot = glm::mod(Vec2(start) + kWind * drift, 2 * kFieldRadius) - kFieldRadius;
        const float range = glm::length(spot);
        // A flat picture straight overhead would be seen to turn.
        const float opacity =
            inverseLerp(1, 1.8f, range) * inverseLerp(kFieldRadius, kFieldRadius * 0.8f, range);
        // Opacity is full from 1.8 to 8.8 and zero from 11 on, so a cloud is invisible when it
        // wraps. The random draws come before this line, so a skipped cloud does not alter those
        // after it.
        if (opacity == 0) continue;
        Billboard cloud = facingEye({spot.x, 1 + half_size.y * 0.5f, spot.y}, half_size, {});
        // Data in place of a colour: how far the light comes from the cloud's right, a share that
        // grows with range up to 0.6, the middle of its shape in the stacked picture (0.625 for
        // shape 2), and the opacity.
        cloud.color = {glm::dot(glm::normalize(cloud.right), light_direction),
                       0.6f * range / kFieldRadius,
                       (static_cast<float>(i % kCloudShapes) + 0.5f) / kCloudShapes, opacity};
        clouds.push_back(cloud);
    }
    std::ranges::sort(clouds, {}, [](const Billboard& cloud) { return glm::length(cloud.center); });
    return clouds;
}

std::vector<Billboard> placeStars(float pixel_size, float brightness) {
    constexpr int kStars = 900;
    constexpr Vec3 kBlueStar{0.75f, 0.85f, 1};
    constexpr Vec3 kWarmStar{1, 0.92f, 0.8f};
    Scatter scatter(9);
    std::vector<Billboard> stars;
    for (int i = 0; i < kStars; ++i) {
        // Even steps of height, the sine of the elevation, spread the stars evenly over the dome;
        // angles drawn evenly would crowd them overhead.
        const float height = scatter.between(0.04f, 0.99f);
        const Vec3 direction =
            fromEuler({-glm::degrees(std::asin(height)), scatter.between(0, 360), 0}) * kForward;
        // The fourth power makes most stars faint: 0.5 becomes 0.0625.
        const float magnitude = std::pow(scatter.between(0, 1), 4.0f);
        // Stars fade towards the horizon below a height of 0.2; at 0.1 they have half their
        // brightness.
        const Vec3 color = lerp(kBlueStar, kWarmStar, scatter.between(0, 1)) *
                           (0.35f + 0.9f * magnitude) * clamp01(height * 5) * brightness;
        stars.push_back(facingEye(direction, Vec2(pixel_size * (1.3f + magnitude)), {color, 0}));
    }
    return stars;
}

Billboard placeMoon(Vec3 direction, float brightness) {
    constexpr float kHaloRadius = 0.13f;
    // For a direction of length 1, the halo reaches about 7.4 degrees to each side.
    return facingEye(direction, Vec2(kHaloRadius), Vec4(0.9f, 0.9f, 0.82f, 0) * brightness);
}

}  // namespace velmora
