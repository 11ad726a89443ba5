/*
 * Keeps the preferences of one data folder in memory as a JSON object and writes them back when
 * they have changed. Access by key goes through `values`, which first loads the file if the user
 * data folder is not the one last loaded. Setters and `remove` just mark a change; `flush` does
 * the writing, and the frame loop's variant waits while writes are held.
 */
#include "platform/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/save_problems.h"
#include "platform/storage/shallow_json.h"

namespace velmora::preferences {
namespace {

using Json = nlohmann::json;

// The folder that `stored` belongs to, empty until the first access. File paths are built from it
// and not from the current user folder, which may have changed since.
std::filesystem::path loaded_folder;
Json stored;
bool changed = false;
bool writes_held = false;

std::filesystem::path file() {
    return loaded_folder / "preferences.json";
}

/// A file that cannot be read (permissions, the disk) is kept as it is, and not written over in
/// this run; one whose contents are damaged is set aside.
void load() {
    // Starting from an empty object means that a failed read leaves usable, empty preferences.
    stored = Json::object();
    if (!files::exists(file())) return;
    Json parsed;
    try {
        // One object of plain values: a flat key store.
        parsed = parseShallowJson(files::read(file(), files::kLargestSave), 0);
    } catch (const files::TooLarge&) {
    } catch (const std::system_error& failure) {
        save_problems::cannotRead(file(), failure.code());
        return;
    }
    if (parsed.is_object()) {
        stored = std::move(parsed);
        return;
    }
    save_problems::setAside(file(), {});
}

Json& values() {
    if (loaded_folder != folders::userData()) {
        // Pending changes must be written before `loaded_folder` moves on, or they would land in
        // the new folder's file.
        flush();
        loaded_folder = folders::userData();
        log::guarded("reading the preferences", load);
    }
    return stored;
}

template <class T>
T get(const std::string& key, const T& fallback, bool (Json::*is_kind)() const noexcept) {
    const auto found = values().find(key);
    // The kind is checked before the conversion: a stored 2.5 is no integer, so `getInt` returns
    // the fallback.
    return found != values().end() && ((*found).*is_kind)() ? found->get<T>() : fallback;
}

void set(const std::string& key, Json value) {
    // A new key starts as null, which differs from any number or string, so it counts as a change.
    // Setting an equal value does not.
    Json& held = values()[key];
    changed |= held != value;
    held = std::move(value);
}

}  // namespace

bool has(const std::string& key) {
    return values().contains(key);
}

void remove(const std::string& key) {
    if (values().erase(key) > 0) changed = true;
}

int getInt(const std::string& key, int fallback) {
    return get(key, fallback, &Json::is_number_integer);
}

float getFloat(const std::string& key, float fallback) {
    return get(key, fallback, &Json::is_number);
}

std::string getString(const std::string& key, const std::string& fallback) {
    return get(key, fallback, &Json::is_string);
}

void setInt(const std::string& key, int value) {
    set(key, value);
}

void setFloat(const std::string& key, float value) {
    set(key, value);
}

void setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void flush() {
    if (!std::exchange(changed, false)) return;
    // Invalid UTF-8 in a string is replaced, where the default handler would throw.
    save_problems::save(file(), stored.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void flushAfterFrame() {
    if (!writes_held) flush();
}

void holdWrites(bool held) {
    writes_held = held;
    if (!held) flush();
}

}  // namespace velmora::preferences
