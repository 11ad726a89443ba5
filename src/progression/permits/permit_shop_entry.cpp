#include "menus/frame/ui_manager.h"
#include "progression/permits/permit_controller.h"

namespace velmora {

void PermitController::OpenPermitController([[maybe_unused]] PermitCategory category,
                                            int permit_id) {
    currentPermitID = permit_id;
    menuFrame().ShowScreen(ScreenNames::permit);
}

}  // namespace velmora
