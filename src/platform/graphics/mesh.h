#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/assets/asset_library.h"
#include "platform/graphics/bounds.h"
#include "platform/graphics/picture.h"

namespace velmora {

/// Triangles in memory. The front of triangle a, b, c is the side that cross(b - a, c - a) leaves.
struct Geometry {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal = kUp;
        /// From the top left of the texture.
        Vec2 uv{0};
        /// sRGB. Alpha is opacity under a transparent material; under an opaque one, 0 marks a
        /// window that is lit at night.
        Pixel color{255};
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A shape for renderers to draw. It never changes, and is always held by a shared pointer: the
/// device keeps its copy for as long as the mesh lives.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    explicit Mesh(Geometry geometry);
    /// A mesh that is decoded only when it is drawn, which a run without a picture never does.
    Mesh(Bounds bounds, std::function<Geometry()> decode);

    /// "file.glb#mesh", or "file.glb" for its first mesh (model_file.h).
    static Asset<Mesh> load(AssetLibrary& library, std::string_view name);

    const Bounds& bounds() const { return box; }
    /// Decodes anew at each call, so that no second copy stays beside the device's.
    Geometry geometry() const { return decode(); }

private:
    Bounds box;
    std::function<Geometry()> decode;
};

}  // namespace velmora
