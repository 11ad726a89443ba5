/*
 * Serves built-in content by path, from layouts registered in C++ and from a library that is
 * opened on first use; `instantiate` prefers a layout to a template of the same path.
 */
#include "platform/assets/resources.h"

#include <fmt/core.h>

#include "platform/assets/template.h"
#include "platform/scene/object.h"
#include "platform/storage/folders.h"

namespace velmora::resources {
namespace {

std::shared_ptr<AssetLibrary> built_in;

// A static inside a function exists as soon as the first `Layout` at namespace scope registers,
// whatever order the source files are initialized in.
auto& layouts() {
    static std::map<std::string, std::function<void(Object&)>, std::less<>> by_path;
    return by_path;
}

}  // namespace

Layout::Layout(std::string path, std::function<void(Object&)> build) {
    // A later layout with the same path replaces the earlier one.
    layouts()[std::move(path)] = std::move(build);
}

AssetLibrary& library() {
    if (!built_in) built_in = AssetLibrary::ofFolder(folders::builtIn() / "resources");
    return *built_in;
}

void useLibrary(std::shared_ptr<AssetLibrary> replacement) {
    built_in = std::move(replacement);
}

Ref<Object> load(std::string_view path) {
    if (!library().contains(fmt::format("{}{}", path, AssetLibrary::kTemplateSuffix))) return {};
    return library().loadTemplate(path);
}

Object& instantiate(std::string_view path, Ref<Object> parent) {
    const auto layout = layouts().find(path);
    if (layout == layouts().end())
        return velmora::instantiate(library().loadTemplate(path), parent);

    // Names the object after the last part of the path: "ui/Pause" gives "Pause(Clone)". Without a
    // slash, `npos + 1` wraps to 0 and the whole path is used.
    Object& top =
        Object::create(fmt::format("{}(Clone)", path.substr(path.rfind('/') + 1)), parent);
    assemble([&] { layout->second(top); });
    return top;
}

}  // namespace velmora::resources
