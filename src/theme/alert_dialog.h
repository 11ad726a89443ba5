#pragma once

#include <functional>
#include <string>

#include "platform/base/ref.h"

namespace velmora {

class Object;

/// A message with one button, above every canvas. It outlives scene loads, and goes when its
/// button is pressed or `hide` is called; a copy of this handle names the same dialog.
class AlertDialog {
public:
    /// Whether everything else waits for the answer, or only the card itself stops presses.
    enum class Cover { Window, Card };

    /// Both texts are shown in the player's language where it has them.
    static AlertDialog show(const std::string& message, const std::string& button_caption,
                            std::function<void()> on_button = {}, Cover cover = Cover::Window);

    /// Does nothing when it has gone already.
    void hide() const;
    bool showing() const;

private:
    Ref<Object> root;
};

}  // namespace velmora
