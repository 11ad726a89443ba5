#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// The base of every menu screen and sub-screen. Whoever shows screens closes the one on show
/// before opening the next, and passes the shared buttons on to the one on show.
class ScreenType : public Component {
public:
    virtual void onClose() {}
    virtual void onOpen() {}
    virtual void onBackButtonPressed() {}
    virtual void onNextButtonPressed() {}
};

}  // namespace velmora
