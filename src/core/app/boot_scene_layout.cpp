/*
 * Registers the boot scene under its index and builds its objects in code. The canvas and the
 * language picker are handed to the menu instantiator through its public references, as its boot
 * coroutine works on both.
 */
#include "core/app/main_controller.h"
#include "core/app/menu_instantiator.h"
#include "core/app/scene_index.h"
#include "core/localization/localization_manager.h"
#include "menus/settings/language_layout.h"
#include "platform/scene/scenes.h"
#include "theme/theme.h"

namespace velmora {
namespace {

/// Above the canvases of every scene.
constexpr int kLoadingOrder = 1000;

void buildBootScene() {
    Object::create("LocalizationManager").add<LocalizationManager>();
    Object::create("MainController").add<MainController>();
    auto& boot = Object::create("MenuInstantiator").add<MenuInstantiator>();
    boot.mainCanvas = theme::canvas(Object::create("mainCanvas"), kLoadingOrder);
    boot.language = buildLanguagePicker();
}

const scenes::Registration kBoot(kBootScene, buildBootScene);

}  // namespace
}  // namespace velmora
