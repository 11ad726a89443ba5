/*
 * Marks a language button and stores its index in the options as soon as it is pressed, but leaves
 * loading the language and saving the options to the confirm button.
 */
#include "menus/settings/language_choice.h"

#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "theme/theme.h"

namespace velmora {

void LanguageChoice::listen() const {
    for (int index = 0; const Ref<Button>& button : Language) {
        // The listener holds its own copy of the struct, so it does not depend on where the wired
        // one lives.
        button->onClick.add([choice = *this, language = index++] {
            MainController::optionData.language = language;
            choice.markStored();
        });
    }
    confirm->onClick.add([] {
        LocalizationManager::instance->loadChosenLanguage();
        OptionsData::SerializedOptionsData();
    });
}

void LanguageChoice::markStored() const {
    theme::selectOnly(Language, MainController::optionData.language);
}

}  // namespace velmora
