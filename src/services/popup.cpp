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
    const AlertDialog dialog =
        AlertDialog::show(text, "Okay", [] { log::info("message: ok button was clicked"); });
    MainController::instance->startRoutine(MessageHide(dialog));
}

}  // namespace velmora
