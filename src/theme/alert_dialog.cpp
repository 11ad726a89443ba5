/*
 * Builds a one-button message on the topmost canvas and returns a handle to it. The handle holds
 * just a `Ref` to the root object, so the copy inside the button's handler closes the same dialog
 * as the caller's copy.
 */
#include "theme/alert_dialog.h"

#include <limits>

#include "theme/theme.h"

namespace velmora {

AlertDialog AlertDialog::show(const std::string& message, const std::string& button_caption,
                              std::function<void()> on_button, Cover cover) {
    using namespace theme;
    AlertDialog alert;
    assemble([&] {
        alert.root = Object::create("AlertDialog");
        alert.root->keepAcrossScenes();
        const Dialog frame = dialog(canvas(*alert.root, std::numeric_limits<int>::max()), "Alert");
        if (cover == Cover::Card) {
            // The veil still fills the window as the card's parent, but it is clear and lets
            // presses through.
            frame.veil.color(kClear);
            frame.veil.widget().blocks_pointer = false;
        }
        const Node card = frame.card;
        label(card, message).named("AlertMessage").fontSize(34).centreText();
        const Node answer = button(card, "AlertButton", button_caption).color(kYellow).flat();
        // The handler copies `alert`, so `root` must be assigned before this point. It hides the
        // dialog before calling `on_button`, which may therefore open another.
        answer.width(320).get<Button>().onClick.add([alert, on_button] {
            alert.hide();
            if (on_button) on_button();
        });
        // A notice that leaves the rest in reach leaves Escape to it too.
        if (cover == Cover::Window) alert.root->add<Overlay>().backIsPressOf(answer);
    });
    return alert;
}

void AlertDialog::hide() const {
    if (!root) return;
    // Deactivating first makes `showing` false at once, without relying on when `destroy` takes
    // effect.
    root->setActive(false);
    destroy(root);
}

bool AlertDialog::showing() const {
    return root && root->activeSelf();
}

}  // namespace velmora
