#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/base/bytes.h"

namespace velmora::files {

/// Whether a regular file is there; false when that cannot be told.
bool exists(const std::filesystem::path& file);
/// The most that a save file or the preferences can hold; a larger one is damaged.
constexpr std::size_t kLargestSave = std::size_t{4} << 20;

/// A file that holds more than what reads it allows, which is damaged rather than unreadable.
struct TooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `TooLarge` for a file of more than `largest` bytes, which it does not read, and
/// `std::system_error` when the file cannot be read.
Bytes read(const std::filesystem::path& file, std::size_t largest);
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
