#pragma once

#include <string>

#include "content/kit/mesh_builder.h"

namespace velmora {

/// The bytes of a binary glTF file, with the equal vertices of each mesh shared.
std::string encodeGlb(const MeshBuilder& mesh);
std::string encodeGlb(const NamedMeshes& meshes);

}  // namespace velmora
