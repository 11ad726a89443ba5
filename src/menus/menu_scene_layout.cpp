#include "core/app/menu_controller.h"
#include "core/app/scene_index.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"

namespace velmora {
namespace {

void buildMenuScene() {
    Object::create("Menu").add<MenuController>();
}

const scenes::Registration kMenu(kMenuScene, buildMenuScene);

}  // namespace
}  // namespace velmora
