/*
 * Opens the shop on one permit, leaving the choice in the preferences for onOpen to restore.
 */
#include "menus/frame/ui_manager.h"
#include "progression/permits/permit_controller.h"
#include "progression/permits/shop/permit_screen_controller.h"

namespace velmora {

void PermitController::OpenPermitController(PermitCategory category, int permit_id) {
    int& entry = PermitScreenController::previousScreenValue;
    // Coming from a scenario is remembered, so that Back leads to the career screen.
    if (entry != kFromScenario) entry = kFromDriveSetUp;
    currentPermitID = permit_id;
    menuFrame().screen<PermitScreenController>(ScreenNames::permit).Redirect(category, permit_id);
    menuFrame().ShowScreen(ScreenNames::permit);
}

}  // namespace velmora
