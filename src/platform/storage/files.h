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
/// Replaces the file in one step, so that a process that is killed leaves the whole old or the
/// whole new one, and the new one once this returns. The kernel has it then; it is forced on to
/// the disk a moment later by a thread of its own, so that the caller does not wait for the disk.
/// Creates missing folders. Throws `std::system_error`.
void write(const std::filesystem::path& file, ByteView bytes);
/// Waits until all that `write` wrote is on the disk, as before the program ends.
void waitUntilStored();
/// Renames a file that cannot be understood to a free name beside it, so that nothing overwrites
/// it. Throws `std::system_error`.
void setAside(const std::filesystem::path& file);

/// `folder / relative`, or nothing when that would lead out of the folder.
std::optional<std::filesystem::path> inside(const std::filesystem::path& folder,
                                            std::string_view relative);

}  // namespace velmora::files
