/*
 * Encodes triangle meshes as a binary glTF file. Each mesh is first welded into vertices and
 * indices, then split into one array per attribute, and these are appended to the single buffer of
 * a shared tinygltf model. A mesh becomes one primitive and one node. When the last has been
 * added, bytesOf lists the nodes in a scene and writes the model to memory.
 */
#include "content/kit/glb_writer.h"

#include <meshoptimizer.h>
#include <tiny_gltf.h>

#include <sstream>

#include "platform/assets/content_error.h"
#include "platform/graphics/mesh.h"

namespace velmora {

namespace {

using Vertex = Geometry::Vertex;

constexpr std::size_t kAlignment = 4;

// The builder holds three corners per triangle and no indices. The remap gives each corner the
// number of its unique vertex, and as the corners stay in order, that table already is the index
// buffer.
Geometry welded(const MeshBuilder& mesh) {
    // Normals that differ only by rounding must not keep two vertices apart; nor must -0 and 0.
    constexpr float kNormalSteps = 4096;
    std::vector<Vertex> corners;
    corners.reserve(mesh.vertices().size());
    for (const auto& [position, normal, color, uv] : mesh.vertices()) {
        // The remap compares raw bytes, in which -0 and 0 differ although they are equal as
        // numbers; adding 0.0f turns the one into the other. A normal's 0.70710678 is rounded to
        // 2896 / 4096 = 0.70703125.
        corners.push_back({position + 0.0f, glm::round(normal * kNormalSteps) / kNormalSteps + 0.0f,
                           uv, toPixel({color.rgb(), color.a})});
    }
    const std::size_t count = corners.size();
    Geometry result{.indices = std::vector<std::uint32_t>(count)};
    result.vertices.resize(meshopt_generateVertexRemap(result.indices.data(), nullptr, count,
                                                       corners.data(), count, sizeof(Vertex)));
    meshopt_remapVertexBuffer(result.vertices.data(), corners.data(), count, sizeof(Vertex),
                              result.indices.data());
    return result;
}

/// Returns the accessor's index.
template <class Element>
int addAccessor(tinygltf::Model& model, const std::vector<Element>& elements, int type,
                int component_type) {
    // Needs the model's first buffer, which addMesh creates.
    auto& data = model.buffers[0].data;
    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    // Pads the data so that each view starts at a multiple of four, as glTF asks of vertex
    // attributes. The 16-bit indices of a single triangle take 6 bytes, so a view after them
    // starts at (6 + 3) / 4 * 4 = 8.
    data.resize((data.size() + kAlignment - 1) / kAlignment * kAlignment);
    view.byteOffset = data.size();
    view.byteLength = elements.size() * sizeof(Element);
    // Scalars are used here for indices alone, and indices need a different target from vertex
    // data.
    view.target = type == TINYGLTF_TYPE_SCALAR ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER
                                               : TINYGLTF_TARGET_ARRAY_BUFFER;
    const auto* bytes = reinterpret_cast<const unsigned char*>(elements.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
    accessor.type = type;
    accessor.componentType = component_type;
    // Colours are the one attribute stored as bytes; this makes a reader map 0 to 255 onto 0 to 1.
    accessor.normalized = component_type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    accessor.count = elements.size();
    // Each call adds one view and one accessor, so the two share an index.
    return accessor.bufferView;
}

template <class Element>
std::vector<Element> column(const Geometry& geometry, Element Vertex::*member) {
    std::vector<Element> elements;
    elements.reserve(geometry.vertices.size());
    for (const Vertex& vertex : geometry.vertices) elements.push_back(vertex.*member);
    return elements;
}

int addPositions(tinygltf::Model& model, const std::vector<Vec3>& positions) {
    const int index =
        addAccessor(model, positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
    // glTF requires the bounds of positions. Starting from the first one needs at least one
    // vertex, which addMesh ensures by refusing empty meshes.
    Vec3 least = positions[0];
    Vec3 most = least;
    for (const Vec3& position : positions) {
        least = glm::min(least, position);
        most = glm::max(most, position);
    }
    model.accessors[index].minValues = {least.x, least.y, least.z};
    model.accessors[index].maxValues = {most.x, most.y, most.z};
    return index;
}

int addIndices(tinygltf::Model& model, const Geometry& geometry) {
    // The largest 16-bit value is not a valid index in glTF, because it can mark a primitive
    // restart. At most 65534 vertices are stored narrow, so the highest such index is 65533.
    if (geometry.vertices.size() >= std::numeric_limits<std::uint16_t>::max()) {
        return addAccessor(model, geometry.indices, TINYGLTF_TYPE_SCALAR,
                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    }
    const std::vector<std::uint16_t> narrow(geometry.indices.begin(), geometry.indices.end());
    return addAccessor(model, narrow, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
}

tinygltf::Primitive addPrimitive(tinygltf::Model& model, const Geometry& geometry) {
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    auto& attributes = primitive.attributes;
    attributes["POSITION"] = addPositions(model, column(geometry, &Vertex::position));
    attributes["NORMAL"] = addAccessor(model, column(geometry, &Vertex::normal), TINYGLTF_TYPE_VEC3,
                                       TINYGLTF_COMPONENT_TYPE_FLOAT);
    attributes["COLOR_0"] = addAccessor(model, column(geometry, &Vertex::color), TINYGLTF_TYPE_VEC4,
                                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    // Coordinates default to zero, so a mesh where none was set is written without the attribute.
    if (const auto uvs = column(geometry, &Vertex::uv);
        std::ranges::any_of(uvs, [](Vec2 uv) { return uv != Vec2(0); })) {
        attributes["TEXCOORD_0"] =
            addAccessor(model, uvs, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT);
    }
    primitive.indices = addIndices(model, geometry);
    return primitive;
}

void addMesh(tinygltf::Model& model, const std::string& name, const MeshBuilder& mesh) {
    if (mesh.empty()) throw ContentError("the mesh \"" + name + "\" has no triangles");
    if (model.buffers.empty()) model.buffers.emplace_back();
    const int index = static_cast<int>(model.meshes.size());
    model.meshes.emplace_back().name = name;
    model.meshes.back().primitives.push_back(addPrimitive(model, welded(mesh)));
    // Nodes and meshes are added in pairs, so a node's index equals its mesh's. bytesOf relies on
    // this when it lists nodes by their mesh number.
    model.nodes.emplace_back().mesh = index;
}

// Adds a scene to the model, so it is called once, after the last mesh.
std::string bytesOf(tinygltf::Model& model) {
    model.asset.version = "2.0";
    model.defaultScene = 0;
    tinygltf::Scene& scene = model.scenes.emplace_back();
    for (const tinygltf::Node& node : model.nodes) scene.nodes.push_back(node.mesh);

    std::ostringstream bytes;
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&model, bytes, /*prettyPrint=*/false,
                                                /*writeBinary=*/true);
    return std::move(bytes).str();
}

}  // namespace

std::string encodeGlb(const MeshBuilder& mesh) {
    tinygltf::Model model;
    addMesh(model, "", mesh);
    return bytesOf(model);
}

std::string encodeGlb(const NamedMeshes& meshes) {
    tinygltf::Model model;
    for (const auto& [name, mesh] : meshes) addMesh(model, name, mesh);
    return bytesOf(model);
}

}  // namespace velmora
