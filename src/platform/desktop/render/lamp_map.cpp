#include "platform/desktop/render/lamp_map.h"

namespace velmora {
namespace {

constexpr int kSide = 512;
constexpr float kWidth = 512;
constexpr float kTexelsPerUnit = kSide / kWidth;
/// The span of heights that alpha holds; the mesh shader reads it back with the same figure.
constexpr float kHeightSpan = 64;
constexpr float kRecenterDistance = 24;
/// How far from below a lamp its pool stays at full light; beyond, it falls off steeply, so that a
/// row of lamps leaves pools apart.
constexpr float kPoolCore = 1;

}  // namespace

void LampMap::update(const SceneView& view) {
    if (view.lamp_pools.empty()) return;
    const Vec3 eye = view.viewpoint.eye;
    if (view.lamp_pools != painted || glm::distance(eye, center) > kRecenterDistance) {
        painted = view.lamp_pools;
        center = glm::round(eye * kTexelsPerUnit) / kTexelsPerUnit;
        Picture map(kSide, kSide);
        for (const LampPool& pool : painted) paint(map, pool);
        texture.fill(map, {});
    }
    texture.bind(kLampUnit);
}

Vec4 LampMap::area(const Viewpoint& viewpoint) const {
    return {viewpoint.offsetOf(center), 1 / kWidth};
}

void LampMap::paint(Picture& map, const LampPool& pool) const {
    const Vec3 offset = pool.position - center;
    const Vec2 middle = Vec2(offset.x, offset.z) * kTexelsPerUnit + (kSide - 1) / 2.0f;
    const float radius = pool.radius * kTexelsPerUnit;
    const float core = kPoolCore * kTexelsPerUnit;
    // The outermost texels stay dark, as they repeat beyond the map's edge.
    const glm::ivec2 first = glm::max(glm::ivec2(middle - radius), 1);
    const glm::ivec2 last = glm::min(glm::ivec2(middle + radius) + 1, kSide - 2);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const float edge = 1 - glm::smoothstep(core, radius, glm::distance(Vec2(x, y), middle));
            Pixel& texel = map.at(x, y);
            const Vec3 before = Vec3(texel) / 255.0f;
            const Vec3 added = pool.color * (edge * edge * edge);
            const float height = added.g >= before.g ? offset.y / kHeightSpan + 0.5f
                                                     : static_cast<float>(texel.a) / 255;
            // The brighter of the pools, so that a row of lamps leaves a pool under each one
            // rather than washing the ground evenly white.
            texel = toPixel({glm::max(before, added), height});
        }
    }
}

}  // namespace velmora
