/*
 * Builds the marker's mesh from four flat quads in one geometry, a carpet, two posts and a beam
 * between them, gives it a see-through material and leaves it hidden until standAt() is called.
 */
#include "driving/stops/indication.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

constexpr float kHalfWidth = 0.95f;
constexpr float kHeight = 2.5f;
constexpr float kBeam = 0.16f;
constexpr float kAboveRails = 0.03f;

void addQuad(Geometry& geometry, Vec3 corner, Vec3 across, Vec3 along) {
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const Vec3 point : {corner, corner + across, corner + across + along, corner + along}) {
        geometry.vertices.push_back({.position = point});
    }
    // Two triangles share the quad's four points. Adding first keeps the quads apart: the second
    // one gets 4, 5, 6 and 4, 6, 7.
    for (const std::uint32_t offset : {0, 1, 2, 0, 2, 3})
        geometry.indices.push_back(first + offset);
}

/// A gate of light over the track, with a carpet one unit long that leads up to it.
Geometry gateOfLight() {
    Geometry geometry;
    addQuad(geometry, {-kHalfWidth / 2, kAboveRails, -0.5f}, kRight * kHalfWidth, kForward);
    // The posts stand outside the opening, from 0.95 to 1.11 on either side, and reach the top of
    // the beam at 2.66.
    for (const float left : {-kHalfWidth - kBeam, kHalfWidth}) {
        addQuad(geometry, {left, 0, 0.5f}, kRight * kBeam, kUp * (kHeight + kBeam));
    }
    addQuad(geometry, {-kHalfWidth, kHeight, 0.5f}, kRight * (2 * kHalfWidth), kUp * kBeam);
    return geometry;
}

}  // namespace

void Indication::layOut() {
    gate = object().add<MeshRenderer>();
    gate->mesh = std::make_shared<Mesh>(gateOfLight());
    gate->material = {.color = Color::hex(0x4CF07A, 0.7f),
                      .blend = Blend::Transparent,
                      .two_sided = true,
                      .unlit = true};
    gate->casts_shadow = false;
    hide();
}

}  // namespace velmora
