#pragma once

#include "platform/graphics/mesh.h"

namespace tinygltf {
class Model;
}

namespace velmora {

/// The meshes of a binary glTF file; it lives as long as one of them does. Positions are taken as
/// stored, and colours as sRGB. A mesh's primitives are joined; nodes and materials are not read.
/// Whatever is malformed throws `ContentError`.
class ModelFile {
public:
    /// Far more than any model of the game has: a route's block of scenery is a few tens of
    /// thousands.
    static constexpr std::size_t kLargestVertices = std::size_t{1} << 20;
    static constexpr std::size_t kLargestIndices = 3 * kLargestVertices;

    ModelFile(std::string file, ByteView bytes);
    ~ModelFile();

    static Asset<ModelFile> load(AssetLibrary& library, std::string_view file);

    std::size_t indexOf(std::string_view mesh_name) const;
    /// From the limits that the file states, without decoding.
    Bounds bounds(std::size_t mesh) const;
    std::size_t meshCount() const;
    /// What `geometry` takes in memory, from the counts that the file states, without decoding.
    std::size_t decodedSize(std::size_t mesh) const;
    /// Throws `ContentError` for a mesh that is malformed or larger than the limits above.
    Geometry geometry(std::size_t mesh) const;

private:
    std::string name;
    std::unique_ptr<tinygltf::Model> model;
};

}  // namespace velmora
