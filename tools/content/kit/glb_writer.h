#pragma once

#include <string>

namespace velmora {

class MeshBuilder;

/// The bytes of a binary glTF file with this one mesh, its equal vertices shared.
std::string encodeGlb(const MeshBuilder& mesh);

}  // namespace velmora
