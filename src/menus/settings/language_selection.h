#pragma once

#include "core/app/screen_type.h"
#include "menus/settings/language_choice.h"

namespace velmora {

/// The language picker that the boot scene shows until a language has been confirmed once.
class LanguageSelection : public ScreenType {
public:
    LanguageChoice choice;
    Ref<Object> container;
    bool awaitingResponse = false;

    /// Shows the picker with no button marked; confirming that takes the first language.
    void Initiate();
};

}  // namespace velmora
