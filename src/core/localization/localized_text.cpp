/*
 * Writes a key's text into the `Text` beside it, once at the start and again on each language
 * change.
 */
#include "core/localization/localized_text.h"

#include "core/localization/localization_manager.h"
#include "platform/assets/component_type.h"
#include "platform/ui/text.h"

namespace velmora {

VELMORA_COMPONENT(LocalizedText);

void LocalizedText::Start() {
    LocalizationManager::LangChanged.add(this, &LocalizedText::Language);
    // The event reports only later loads, so the first text is fetched here.
    Language();
}

void LocalizedText::Language() {
    if (const Ref<Text> text = object().component<Text>()) {
        text->text = LocalizationManager::GetLocalizedValue(key);
    }
}

}  // namespace velmora
