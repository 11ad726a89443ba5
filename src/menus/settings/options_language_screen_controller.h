/*
 * Puts the shared language buttons on a settings page: `Awake` wires them, and each `Initialize`
 * marks the language held in the options.
 */
#pragma once

#include "menus/settings/language_choice.h"
#include "menus/settings/options_screen_controller.h"

namespace velmora {

/// The language page.
class OptionsLanguageScreenController : public OptionsPage {
public:
    LanguageChoice choice;

    void Initialize() override { choice.markStored(); }

private:
    void Awake() override { choice.listen(); }
};

}  // namespace velmora
