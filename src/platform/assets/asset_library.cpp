/*
 * Serves files from a folder or from memory and caches what is made from them. Shared assets are
 * held weakly, so they go once nobody uses them and are decoded again on the next request, while
 * templates stay until unloadTemplates. Names with the built-in prefix are passed on, without it,
 * to the library of built-in resources.
 */
#include "platform/assets/asset_library.h"

#include <fmt/core.h>

#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"

namespace velmora {
namespace {

constexpr int kDeepestTemplateChain = 8;
/// As large as a whole package may be.
constexpr std::size_t kLargestResource = std::size_t{256} << 20;

[[noreturn]] void throwMissing(std::string_view file) {
    throw ContentError(fmt::format("\"{}\" is missing", file));
}

class FolderLibrary final : public AssetLibrary {
public:
    explicit FolderLibrary(std::filesystem::path root) : folder(std::move(root)) {}

    bool contains(std::string_view file) const override {
        const auto path = files::inside(folder, file);
        return path && files::exists(*path);
    }

    Bytes read(std::string_view file) const override {
        // The check comes first so that a name turned down by files::inside is reported as missing
        // and not joined to the folder.
        if (!contains(file)) throwMissing(file);
        return files::read(folder / file, kLargestResource);
    }

private:
    std::filesystem::path folder;
};

class MemoryLibrary final : public AssetLibrary {
public:
    explicit MemoryLibrary(Files all) : contents(std::move(all)) {}

    bool contains(std::string_view file) const override { return contents.contains(file); }

    Bytes read(std::string_view file) const override {
        const auto found = contents.find(file);
        if (found == contents.end()) throwMissing(file);
        return found->second;
    }

private:
    Files contents;
};

}  // namespace

std::shared_ptr<AssetLibrary> AssetLibrary::ofFolder(std::filesystem::path folder) {
    return std::make_shared<FolderLibrary>(std::move(folder));
}

std::shared_ptr<AssetLibrary> AssetLibrary::ofFiles(Files files) {
    return std::make_shared<MemoryLibrary>(std::move(files));
}

Asset<void> AssetLibrary::cached(std::type_index type, std::string_view name, Decoder decode) {
    if (name.starts_with(kBuiltInPrefix)) {
        return resources::library().cached(type, name.substr(kBuiltInPrefix.size()), decode);
    }
    // The decoder may load further assets from this library; a reference into a std::map stays
    // valid while entries are added.
    std::weak_ptr<const void>& held = assets[{type, std::string(name)}];
    Asset<void> asset = held.lock();
    // The strong pointer goes into asset first, because the weak one in held would not keep the
    // new object alive.
    if (!asset) held = asset = decode(*this, name);
    return asset;
}

Object& AssetLibrary::loadTemplate(std::string_view name) {
    if (name.starts_with(kBuiltInPrefix)) {
        return resources::library().loadTemplate(name.substr(kBuiltInPrefix.size()));
    }
    Ref<Object>& held = templates[std::string(name)];
    if (held) return *held;
    // A template is cached only once it is parsed, so one that contains itself is loaded anew at
    // each level until the ninth nested load stops it.
    if (template_depth >= kDeepestTemplateChain) {
        throw ContentError(fmt::format("template \"{}\" leads back to itself", name));
    }

    const std::string file = fmt::format("{}{}", name, kTemplateSuffix);
    ++template_depth;
    try {
        held = parseTemplate(asText(read(file)), file, *this);
    } catch (...) {
        --template_depth;
        throw;
    }
    --template_depth;
    return *held;
}

void AssetLibrary::unloadTemplates() {
    // The map is emptied first, so a template loaded during the destruction goes into the new map
    // and not into the one being walked. A failed load leaves an empty entry, hence the check.
    for (const auto& [name, held] : std::exchange(templates, {})) {
        if (held) Lifecycle::destroyNow(*held);
    }
}

}  // namespace velmora
