#include "core/localization/localization_manager.h"

#include "core/app/main_controller.h"
#include "platform/assets/field_reader.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace velmora {
namespace {

FieldReader required(const FieldReader& in, std::string_view name) {
    const std::optional<FieldReader> member = in.member(name);
    if (!member) in.fail(fmt::format("lacks \"{}\"", name));
    return *member;
}

/// Of a key that occurs twice, the first text counts.
auto readTexts(const std::filesystem::path& file) {
    std::map<std::string, std::string, std::less<>> texts;
    FieldReader::parse(asText(files::read(file)), {.file = file}, [&](const FieldReader& top) {
        const FieldReader items = required(top, "items");
        for (std::size_t i = 0; i < items.size(); ++i) {
            const FieldReader item = items.element(i);
            texts.emplace(required(item, "key").text(), required(item, "value").text());
        }
    });
    return texts;
}

}  // namespace

void LocalizationManager::Awake() {
    instance = this;
    object().keepAcrossScenes();
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) {
    if (instance) {
        const auto found = instance->texts.find(key);
        if (found != instance->texts.end()) return found->second;
    }
    return std::string(key);
}

void LocalizationManager::LoadLocalizedText(std::string_view file_name) {
    if (std::exchange(previousLanguage, file_name) != file_name) {
        texts.clear();
        log::guarded("loading a language",
                     [&] { texts = readTexts(folders::builtIn() / file_name); });
    }
    startRoutine(announce());
}

void LocalizationManager::loadChosenLanguage() {
    LoadLocalizedText(languageName.at(MainController::optionData.language));
}

Routine LocalizationManager::announce() {
    co_await nextFrame();
    LangChanged();
}

}  // namespace velmora
