#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_library.h"

namespace velmora {

/// An opened content package: a zip of templates, models, images and sounds. Opening unpacks and
/// checks all of it, every mesh of its models decoded, and throws `ContentError` for one that is
/// missing, damaged or oversized.
class Package {
public:
    static constexpr std::size_t kLargestSize = std::size_t{256} << 20;
    /// What all of its models' meshes may take in memory once decoded.
    static constexpr std::size_t kLargestDecoded = std::size_t{512} << 20;

    static std::shared_ptr<Package> fromBytes(ByteView zip);
    static std::shared_ptr<Package> fromFile(const std::filesystem::path& file);

    /// The templates, in the archive's order.
    const std::vector<std::string>& templateNames() const { return names; }
    /// Throws `ContentError` for a template that is missing, names unknown components or holds
    /// bad references, and after `unload`.
    Object& load(std::string_view name);
    /// Closes the package. With `loaded_objects` its templates go too; their copies stay whole.
    void unload(bool loaded_objects);

private:
    std::shared_ptr<AssetLibrary> library;
    std::vector<std::string> names;
};

}  // namespace velmora
