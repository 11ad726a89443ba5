#pragma once

#include <functional>

#include "platform/scene/rostered.h"

namespace velmora {

class Button;

/// Marks a panel that lies over the screens until it is closed: a dialog, a list, an advert. It
/// lives as long as its panel. While one shows, Escape (the Back key) is for the overlays alone:
/// the topmost that shows hears it, and nothing beneath hears that press.
class Overlay : public Rostered<Overlay> {
public:
    /// What Escape does to it. Without one the press only stops there, as for a question that
    /// wants an answer.
    std::function<void()> onBack;

    /// Lets Escape do what a press of that button does, while the button can be pressed.
    void backIsPressOf(Ref<Button> button);

    /// Whether this frame's Escape was for an overlay. The first call in a frame with Escape gives
    /// the press to the topmost overlay; every call in that frame answers the same.
    static bool tookBack();
    /// The overlay that shows above all others: the one on the highest canvas, and of those the
    /// last to open. None when none shows.
    static Ref<Overlay> topmost();

private:
    void OnEnable() override;

    /// When it last opened, for overlays of one canvas.
    unsigned long long opened = 0;
};

}  // namespace velmora
