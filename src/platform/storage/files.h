#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/base/bytes.h"

namespace velmora::files {

/// Whether a regular file is there; false when that cannot be told.
bool exists(const std::filesystem::path& file);
/// Throws `std::system_error`.
Bytes read(const std::filesystem::path& file);
/// Replaces the file in one step, so that a crash leaves the whole old or the whole new one.
/// Creates missing folders. Throws `std::system_error`.
void write(const std::filesystem::path& file, ByteView bytes);
/// Renames a file that cannot be understood to a free name beside it, so that nothing overwrites
/// it. Throws `std::system_error`.
void setAside(const std::filesystem::path& file);

/// `folder / relative`, or nothing when that would lead out of the folder.
std::optional<std::filesystem::path> inside(const std::filesystem::path& folder,
                                            std::string_view relative);

}  // namespace velmora::files
