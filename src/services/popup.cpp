#include "services/popup.h"

#include "core/app/main_controller.h"
#include "platform/base/log.h"
#include "theme/alert_dialog.h"

namespace velmora {
namespace {

constexpr float kPopupSeconds = 2;

Routine MessageHide(AlertDialog dialog) {
    co_await seconds(kPopupSeconds);
    dialog.hide();
}

}  // namespace

void showPopup(const std::string& text) {
    // A notice, not a question: the drive's levers and the menus stay in reach around it.
    const AlertDialog dialog = AlertDialog::show(
        text, "Okay", [] { log::info("message: ok button was clicked"); },
        AlertDialog::Cover::Card);
    MainController::instance->startRoutine(MessageHide(dialog));
}

}  // namespace velmora
