#pragma once

#include <vector>
#include "platform/base/ref.h"

namespace velmora {

class Button;

/// The buttons that the language page and the first-run picker share. A language's button changes
/// the settings in use; `confirm` loads that language and saves them.
struct LanguageChoice {
    /// By `LocalizationManager::languageName`.
    std::vector<Ref<Button>> Language;
    Ref<Button> confirm;

    /// Wires the buttons; call it once.
    void listen() const;
    void markStored() const;
};

}  // namespace velmora
