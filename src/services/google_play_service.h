#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// Owns the game-wide popup. One lives from the first visit to the menu on, as
/// `MainController::googlePlayService`.
class GooglePlayService : public Component {
public:
    void MessageToast(const std::string& text);
};

}  // namespace velmora
