#pragma once

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

/// The texts of the current language. One lives for the whole run.
class LocalizationManager : public Component {
public:
    /// The language files in the built-in data folder, by `OptionsData::language`.
    static constexpr std::array<std::string_view, 6> languageName{
        "languages/en.json", "languages/de.json", "languages/fr.json",
        "languages/es.json", "languages/pt.json", "languages/ru.json"};

    static inline Ref<LocalizationManager> instance;
    /// Raised a frame after every load, also of the language that was loaded already.
    static inline Event<> LangChanged;

    using Texts = std::map<std::string, std::string, std::less<>>;

    /// The key itself when the language has no such text, or none is loaded.
    static std::string GetLocalizedValue(std::string_view key);
    /// The text with the arguments in its placeholders. A translation whose placeholders do not
    /// fit them gives the English text, and a text that fits in no language the key.
    static std::string format(std::string_view key, fmt::format_args arguments);

    /// A language file's texts. Throws `ContentError`, naming the file.
    static Texts readTexts(std::string_view text, const std::filesystem::path& file);

    /// A file that is missing or broken is logged, and leaves the keys showing.
    void LoadLocalizedText(std::string_view file_name);
    /// Loads the language that the settings name.
    void loadChosenLanguage();

private:
    void Awake() override;
    static Routine announce();

    Texts texts;
    std::string previousLanguage;
};

/// Short for `LocalizationManager::GetLocalizedValue`.
inline std::string localised(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

/// Short for `LocalizationManager::format`.
template <class... Args>
std::string localisedFormat(std::string_view key, const Args&... arguments) {
    return LocalizationManager::format(key, fmt::make_format_args(arguments...));
}

}  // namespace velmora
