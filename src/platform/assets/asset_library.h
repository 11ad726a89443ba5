#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/assets/content_error.h"
#include "platform/base/bytes.h"
#include "platform/base/ref.h"

namespace velmora {

class Object;

/// Shared, read-only content such as a mesh or a sound. It lives as long as something holds it.
template <class T>
using Asset = std::shared_ptr<const T>;

/// The files of the built-in folder or of one package, and the assets and templates made from
/// them. Always held by `std::shared_ptr`, so an asset that decodes late can keep its library.
class AssetLibrary : public std::enable_shared_from_this<AssetLibrary> {
public:
    /// The template "a/b" is the file "a/b.template.json".
    static constexpr std::string_view kTemplateSuffix = ".template.json";
    /// Before an asset's name, this takes it from the built-in resources.
    static constexpr std::string_view kBuiltInPrefix = "builtin:";

    using Files = std::map<std::string, Bytes, std::less<>>;
    static std::shared_ptr<AssetLibrary> ofFolder(std::filesystem::path folder);
    static std::shared_ptr<AssetLibrary> ofFiles(Files files);

    virtual ~AssetLibrary() = default;
    virtual bool contains(std::string_view file) const = 0;
    /// Throws `ContentError` for a file that is missing.
    virtual Bytes read(std::string_view file) const = 0;

    /// The asset of that name, made by `static Asset<T> T::load(AssetLibrary&, std::string_view)`
    /// unless something still holds it. Throws `ContentError`.
    template <class T>
    Asset<T> load(std::string_view name) {
        return std::static_pointer_cast<const T>(
            cached(typeid(T), name, [](AssetLibrary& library, std::string_view local_name) {
                return Asset<void>(T::load(library, local_name));
            }));
    }

    /// The dormant object tree of that template (template.h). Throws `ContentError`.
    Object& loadTemplate(std::string_view name);
    /// Destroys the templates loaded so far. Their copies stay whole.
    void unloadTemplates();

private:
    using Decoder = Asset<void> (*)(AssetLibrary&, std::string_view);
    Asset<void> cached(std::type_index type, std::string_view name, Decoder decode);

    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<const void>> assets;
    std::map<std::string, Ref<Object>, std::less<>> templates;
    int template_depth = 0;
};

}  // namespace velmora
