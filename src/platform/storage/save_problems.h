#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

/// What kept the player's files from being read or written in this run, for the game to tell the
/// player. Each kind is told once a run; the saves themselves go on being tried.
namespace velmora::save_problems {

enum class Kind { cannotSave, cannotRead };

struct Problem {
    Kind kind;
    std::filesystem::path file;
    std::error_code code;
};

/// A file of the player's could not be written.
void cannotSave(const std::filesystem::path& file, std::error_code code);
/// A file that is there could not be read. The caller keeps it, and no save replaces it in this
/// run (`isHeld`).
void cannotRead(const std::filesystem::path& file, std::error_code code);
bool isHeld(const std::filesystem::path& file);
/// A file whose contents are damaged is renamed aside, so that no later save overwrites it; when
/// even that fails, it is held as an unreadable one is. `why` may be empty.
void setAside(const std::filesystem::path& file, std::string_view why);

/// The first problem of each kind in this run that is not told yet.
std::optional<Problem> untold();

/// Writes `bytes` unless the file is held; a failure is reported, not thrown.
bool save(const std::filesystem::path& file, std::string_view bytes);

}  // namespace velmora::save_problems
