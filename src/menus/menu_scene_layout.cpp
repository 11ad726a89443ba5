/*
 * Registers the menu scene under kMenuScene, with a function that builds it. The function creates
 * the root object, adds the controllers and the frame, then builds the screens and files each one
 * under its name.
 */
#include "core/app/scene_index.h"
#include "menus/career/career_screen_layout.h"
#include "menus/community/community_layout.h"
#include "menus/frame/frame_layout.h"
#include "menus/frame/ui_manager.h"
#include "menus/free_drive/drive_screen_layout.h"
#include "menus/main_menu/main_menu_layout.h"
#include "menus/settings/settings_layout.h"
#include "platform/scene/scenes.h"
#include "progression/permits/shop/permit_shop_layout.h"
#include "services/coming_soon_feature.h"

namespace velmora {

namespace {

const scenes::Registration kMenu(kMenuScene, [] {
    Object& menu = Object::create("Menu");
    menu.add<MenuController>();
    UIManager& frame = menu.add<UIManager>();
    buildFrame(menu, frame);
    // The main menu looks screens up by these names when it opens and disables a button whose
    // entry is empty.
    frame.setScreen(ScreenNames::mainmenu, buildMainMenu(menu));
    frame.setScreen(ScreenNames::career, buildCareerScreen(menu));
    frame.setScreen(ScreenNames::drive, buildDriveScreen(menu));
    frame.setScreen(ScreenNames::permit, buildPermitShop(menu));
    frame.setScreen(ScreenNames::setting, buildSettingsScreen(menu));
    frame.setScreen(ScreenNames::community, buildCommunityScreen(menu));
    menu.addChild("ComingSoon").add<ComingSoonFeature>();
});

}  // namespace

}  // namespace velmora
