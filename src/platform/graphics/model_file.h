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
    ModelFile(std::string file, ByteView bytes);
    ~ModelFile();

    static Asset<ModelFile> load(AssetLibrary& library, std::string_view file);

    std::size_t indexOf(std::string_view mesh_name) const;
    /// From the limits that the file states, without decoding.
    Bounds bounds(std::size_t mesh) const;
    Geometry geometry(std::size_t mesh) const;

private:
    std::string name;
    std::unique_ptr<tinygltf::Model> model;
};

}  // namespace velmora
