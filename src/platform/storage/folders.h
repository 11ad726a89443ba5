#pragma once

#include <filesystem>

namespace velmora::folders {

/// Saves, preferences and the package cache: `$XDG_DATA_HOME/velmora` unless another was set.
const std::filesystem::path& userData();
void setUserData(const std::filesystem::path& folder);
/// `$XDG_CONFIG_HOME/velmora`.
std::filesystem::path userConfig();

/// Read-only resources, language files and fonts, found from where the program lies.
std::filesystem::path builtIn();
/// The downloadable packages that came with the program.
std::filesystem::path mirror();

}  // namespace velmora::folders
