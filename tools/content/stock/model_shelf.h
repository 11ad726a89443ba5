#pragma once

#include <functional>
#include <map>

#include "content/kit/bundle.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/template_node.h"
#include "content/stock/shapes/stock_measures.h"

namespace velmora {

/// Puts the meshes and pictures of one item of rolling stock into its bundle, and shows them on
/// the objects of its template. It lives while that template is written.
class ModelShelf {
public:
    ModelShelf(Bundle& bundle, std::string folder) : bundle(bundle), folder(std::move(folder)) {}

    static JsonFields paintwork() { return {{"gloss", 0.3f}, {"snow", 0.55f}}; }
    static JsonFields matt() { return {{"snow", 0.55f}}; }

    /// A name that was used before stands for the mesh that it was first given.
    std::string mesh(const std::string& name, const MeshBuilder& shape);
    std::string picture(const std::string& name, const Picture& image);
    std::string file(const std::string& name, std::string bytes);

    /// Shows one mesh, and nothing from the distance `until` on where that is given.
    TemplateNode& show(TemplateNode& node, const std::string& name, const MeshBuilder& shape,
                       const JsonFields& material, float until = 0);
    /// Shows the mesh of each `Detail` at its distance.
    TemplateNode& showByDistance(TemplateNode& node, const std::string& name,
                                 const std::function<MeshBuilder(Detail)>& shape,
                                 const JsonFields& material);

private:
    Bundle& bundle;
    std::string folder;
    std::map<std::string, std::string> paths;
};

}  // namespace velmora
