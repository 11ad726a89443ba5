/*
 * Reads a language file into a key-to-text map and answers lookups from it through the one
 * instance. Loading replaces the map at once, but listeners hear of it a frame later. Lookups fall
 * back to the key, and formatting tries the current language, then English, then the bare key.
 */
#include "core/localization/localization_manager.h"

#include "core/app/main_controller.h"
#include "platform/assets/field_reader.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace velmora {
namespace {

// Relies on `fail` not returning, since the member is dereferenced right after it.
FieldReader required(const FieldReader& in, std::string_view name) {
    const std::optional<FieldReader> member = in.member(name);
    if (!member) in.fail(fmt::format("lacks \"{}\"", name));
    return *member;
}

/// Far more than the texts of every screen.
constexpr std::size_t kLargestLanguageFile = std::size_t{4} << 20;

LocalizationManager::Texts readFile(const std::filesystem::path& file) {
    try {
        return LocalizationManager::readTexts(asText(files::read(file, kLargestLanguageFile)),
                                              file);
    } catch (const files::TooLarge& failure) {
        // Callers then meet an oversized file as the same kind of error as a malformed one.
        throw ContentError(failure.what());
    }
}

/// English is the language that every text is written in first, so its placeholders are right.
const LocalizationManager::Texts& englishTexts() {
    // Read on the first formatting failure and then kept for the run. If the read fails, the map
    // stays empty and is not read again, so `format` goes on to the key.
    static const LocalizationManager::Texts english = [] {
        LocalizationManager::Texts read;
        log::guarded("loading the English texts", [&] {
            read = readFile(folders::builtIn() / LocalizationManager::languageName[0]);
        });
        return read;
    }();
    return english;
}

}  // namespace

/// Of a key that occurs twice, the first text counts.
LocalizationManager::Texts LocalizationManager::readTexts(std::string_view text,
                                                          const std::filesystem::path& file) {
    Texts texts;
    FieldReader::parse(text, {.file = file}, [&](const FieldReader& top) {
        const FieldReader items = required(top, "items");
        for (std::size_t i = 0; i < items.size(); ++i) {
            const FieldReader item = items.element(i);
            texts.emplace(required(item, "key").text(), required(item, "value").text());
        }
    });
    return texts;
}

void LocalizationManager::Awake() {
    instance = this;
    object().keepAcrossScenes();
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) {
    if (instance) {
        // The map's transparent comparison lets a `string_view` be looked up without building a
        // string.
        const auto found = instance->texts.find(key);
        if (found != instance->texts.end()) return found->second;
    }
    return std::string(key);
}

// One argument for "{} of {}" throws, as the second is absent, and so moves on to English. Surplus
// arguments do not throw, so a translation that leaves out a placeholder is shown as it is.
std::string LocalizationManager::format(std::string_view key, fmt::format_args arguments) {
    try {
        return fmt::vformat(GetLocalizedValue(key), arguments);
    } catch (const fmt::format_error&) {
    }
    try {
        const auto english = englishTexts().find(key);
        // A key without an English text is itself used as the pattern, so braces in it can still
        // throw.
        return fmt::vformat(english != englishTexts().end() ? english->second : std::string(key),
                            arguments);
    } catch (const fmt::format_error&) {
        return std::string(key);
    }
}

void LocalizationManager::LoadLocalizedText(std::string_view file_name) {
    // The name is stored as it is compared, so asking for the same file again skips the read but
    // still announces.
    if (std::exchange(previousLanguage, file_name) != file_name) {
        texts.clear();
        log::guarded("loading a language",
                     [&] { texts = readFile(folders::builtIn() / file_name); });
    }
    startRoutine(announce());
}

void LocalizationManager::loadChosenLanguage() {
    // `at` throws for a setting outside 0 to 5.
    LoadLocalizedText(languageName.at(MainController::optionData.language));
}

Routine LocalizationManager::announce() {
    co_await nextFrame();
    LangChanged();
}

}  // namespace velmora
