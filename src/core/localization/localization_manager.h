#pragma once

#include <array>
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

    /// The key itself when the language has no such text, or none is loaded.
    static std::string GetLocalizedValue(std::string_view key);

    /// A file that is missing or broken is logged, and leaves the keys showing.
    void LoadLocalizedText(std::string_view file_name);
    /// Loads the language that the settings name.
    void loadChosenLanguage();

private:
    void Awake() override;
    static Routine announce();

    std::map<std::string, std::string, std::less<>> texts;
    std::string previousLanguage;
};

/// Short for `LocalizationManager::GetLocalizedValue`.
inline std::string localised(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

}  // namespace velmora
