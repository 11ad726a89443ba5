#pragma once

#include "platform/scene/component.h"

namespace velmora {

class LanguageSelection;

/// The boot: makes the lasting services behind the loading panel, loads the language and the
/// catalogue, and opens the menu. It ends with the boot scene.
class MenuInstantiator : public Component {
public:
    /// Packages that an earlier version cached cannot be used.
    static constexpr int kContentVersion = 66;
    /// The last run had an older content version.
    static inline bool isVersionChanged = false;

    /// Holds the loading panel, and moves under the registry to outlive the scene.
    Ref<Object> mainCanvas;
    Ref<LanguageSelection> language;

private:
    void Start() override;
    Routine boot();
    Routine askForLanguage();
    void createLoadingPanel();
};

}  // namespace velmora
