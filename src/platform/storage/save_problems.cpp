/*
 * Logs each failure to read or write a file and queues the first of each kind, which the game
 * fetches through `untold`. A file that cannot be read also goes on the held list; `save` asks
 * that list before it writes, so the unread contents stay on disk.
 */
#include "platform/storage/save_problems.h"

#include <set>
#include <vector>

#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace velmora::save_problems {
namespace {

// Compared as written, so one file must be spelled the same way in each call.
std::set<std::filesystem::path> held;
std::set<Kind> reported;
std::vector<Problem> waiting;

void report(Problem problem) {
    // A kind stays in `reported` after `untold` hands it out, so a second failure is logged but
    // not queued.
    if (reported.insert(problem.kind).second) waiting.push_back(std::move(problem));
}

}  // namespace

void cannotSave(const std::filesystem::path& file, std::error_code code) {
    log::warning("{} cannot be saved: {}", file.string(), code.message());
    report({Kind::cannotSave, file, code});
}

void cannotRead(const std::filesystem::path& file, std::error_code code) {
    log::warning("{} cannot be read, and is kept as it is: {}", file.string(), code.message());
    held.insert(file);
    report({Kind::cannotRead, file, code});
}

bool isHeld(const std::filesystem::path& file) {
    return held.contains(file);
}

void setAside(const std::filesystem::path& file, std::string_view why) {
    log::warning("{} is damaged and was set aside{}{}", file.string(), why.empty() ? "" : ": ",
                 why);
    try {
        files::setAside(file);
    } catch (const std::system_error& failure) {
        // The damaged file still has its old name, where the next `save` would replace it.
        cannotRead(file, failure.code());
    }
}

std::optional<Problem> untold() {
    if (waiting.empty()) return std::nullopt;
    Problem first = std::move(waiting.front());
    waiting.erase(waiting.begin());
    return first;
}

bool save(const std::filesystem::path& file, std::string_view bytes) {
    if (isHeld(file)) return false;
    try {
        files::write(file, asBytes(bytes));
        return true;
    } catch (const std::system_error& failure) {
        cannotSave(file, failure.code());
    }
    return false;
}

}  // namespace velmora::save_problems
