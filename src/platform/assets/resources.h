#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/assets/asset_library.h"

/// The built-in content, by resource path: templates and assets that the content tool wrote, and
/// layouts that are written in C++.
namespace velmora::resources {

/// Names the builder of a layout. Define one at namespace scope beside the builder, which is given
/// the new, empty top object.
struct Layout {
    Layout(std::string path, std::function<void(Object&)> build);
};

AssetLibrary& library();
/// Replaces the folder that is otherwise found beside the program.
void useLibrary(std::shared_ptr<AssetLibrary> replacement);

/// The template at `path`; absent when there is none. Throws `ContentError` for a damaged one.
Ref<Object> load(std::string_view path);

/// Builds the layout, or copies the template, at `path`. The new object is named after it, with
/// "(Clone)". Throws `ContentError` when there is neither.
Object& instantiate(std::string_view path, Ref<Object> parent = {});

}  // namespace velmora::resources
