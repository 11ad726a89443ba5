/*
 * Makes meshes whose bounds are known at once, while their geometry comes from a `decode` function
 * when it is called.
 */
#include "platform/graphics/mesh.h"

#include "platform/graphics/model_file.h"

namespace velmora {

Mesh::Mesh(Geometry geometry) {
    // The box must be measured before the next line moves the geometry away.
    for (const Geometry::Vertex& vertex : geometry.vertices) box.include(vertex.position);
    decode = [kept = std::move(geometry)] { return kept; };
}

Mesh::Mesh(Bounds bounds, std::function<Geometry()> decode)
    : box(bounds), decode(std::move(decode)) {}

Asset<Mesh> Mesh::load(AssetLibrary& library, std::string_view name) {
    const std::size_t mark = name.find('#');
    const Asset<ModelFile> file = library.load<ModelFile>(name.substr(0, mark));
    // What follows '#' picks a part of the file; without it the part at index 0 is taken.
    const std::size_t index = mark == name.npos ? 0 : file->indexOf(name.substr(mark + 1));
    return std::make_shared<Mesh>(file->bounds(index),
                                  [file, index] { return file->geometry(index); });
}

}  // namespace velmora
