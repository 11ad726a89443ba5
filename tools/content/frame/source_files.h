#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The whole file. Throws `ContentError` when it cannot be read.
std::string readBytes(const std::filesystem::path& file);

/// The files below `folder` that end in `extension` (all when it is empty), sorted by path.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder,
                                           std::string_view extension = {});

}  // namespace velmora
