/*
 * Stores meshes, pictures and files in a bundle under one folder, and adds renderers that refer to
 * the stored meshes by path. Both ways of showing go through `mesh`, which remembers the path for
 * a name, so different shapes need different names. Pictures and files are not remembered here and
 * go to the bundle at each call.
 */
#include "content/stock/model_shelf.h"

namespace velmora {

std::string ModelShelf::mesh(const std::string& name, const MeshBuilder& shape) {
    if (!paths.contains(name)) paths[name] = bundle.addMesh(folder + name, shape);
    return paths[name];
}

std::string ModelShelf::picture(const std::string& name, const Picture& image) {
    return bundle.addPicture(folder + name, image);
}

std::string ModelShelf::file(const std::string& name, std::string bytes) {
    return bundle.addFile(folder + name, std::move(bytes));
}

TemplateNode& ModelShelf::show(TemplateNode& node, const std::string& name,
                               const MeshBuilder& shape, const JsonFields& material, float until) {
    JsonList levels;
    // A level without a mesh hides the object from `until` on; with 0 the list stays empty, so
    // there is no such limit.
    if (until > 0) levels.emplace_back(JsonFields{{"from", until}, {"mesh", nullptr}});
    return node.add("MeshRenderer",
                    {{"mesh", mesh(name, shape)}, {"material", material}, {"levels", levels}});
}

TemplateNode& ModelShelf::showByDistance(TemplateNode& node, const std::string& name,
                                         const std::function<MeshBuilder(Detail)>& shape,
                                         const JsonFields& material) {
    // The suffixes give the coarser shapes their own entries in `paths`; under the bare name they
    // would share one mesh.
    const JsonList levels{
        JsonFields{{"from", stock::kMiddleFrom},
                   {"mesh", mesh(name + "_middle", shape(Detail::Middle))}},
        JsonFields{{"from", stock::kFarFrom}, {"mesh", mesh(name + "_far", shape(Detail::Far))}}};
    return node.add(
        "MeshRenderer",
        {{"mesh", mesh(name, shape(Detail::Near))}, {"material", material}, {"levels", levels}});
}

}  // namespace velmora
