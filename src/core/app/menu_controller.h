#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

class UIManager;

/// Starts the menu scene, and lives as long as it does. The first visit of a run also finishes
/// the game's start-up.
class MenuController : public Component {
public:
    /// The menu frame, which enters itself here; absent outside the menu scene.
    static inline Ref<UIManager> ui_manager;

    /// Raised once in each visit, when every service exists and the first screen can be shown.
    Event<> ready;

private:
    void Start() override;
};

}  // namespace velmora
