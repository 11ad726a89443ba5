#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/kit/mesh_builder.h"

namespace velmora {

class AssetLibrary;
class TemplateNode;
struct Picture;

/// Templates and the assets that they name, bound for the built-in resources or for a package.
/// A path is the same in both, so start it with a folder of the bundle's own. Each `add` returns
/// the name by which a field refers to what was added.
class Bundle {
public:
    std::string addFile(const std::string& path, std::string bytes);
    /// These take a path without its extension.
    std::string addTemplate(const std::string& path, const TemplateNode& top);
    std::string addMesh(const std::string& path, const MeshBuilder& mesh);
    /// Many meshes in one file. A field names one as the result, "#" and the mesh's own name.
    std::string addMeshes(const std::string& path, const NamedMeshes& meshes);
    std::string addPicture(const std::string& path, const Picture& picture);

    const std::map<std::string, std::string>& files() const { return contents; }
    /// The package, byte for byte the same each time. Its first entry is the template added last:
    /// the one that refers to all others, and by which the package is known.
    std::string zipped() const;
    /// To load what was added without going through the disk.
    std::shared_ptr<AssetLibrary> library() const;

private:
    std::map<std::string, std::string> contents;
    std::string main_template;
};

}  // namespace velmora
