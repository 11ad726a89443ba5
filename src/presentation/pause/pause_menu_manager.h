#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

class Button;
class Canvas;
class CollectivePermitInside;

/// The pause button and its menu. Pausing stops game time and sound. It lives in the hub.
class PauseMenuManager : public Component {
public:
    /// True at every pause, false at every resume.
    Event<bool> pauseEvent;
    bool is_pause = false;
    /// The purchase panel that a permit prompt opens; resuming closes it.
    Ref<CollectivePermitInside> permit;
    /// The menu's buttons, which the purchase panel moves aside.
    Ref<Object> ButtonContainer;

    void layOut();
    void Init();
    void PauseBtn(bool check);
    /// Takes the menu off the screen and leaves the drive paused, for a screenshot.
    void hideMenu();

private:
    void ExitBtn();

    Ref<Canvas> pauseMenu;
    Ref<Button> pause_btn;
    Ref<Button> resume_btn;
    Ref<Button> exit_btn;
    Ref<Button> screenshot_btn;
};

}  // namespace velmora
