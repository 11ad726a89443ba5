/*
 * Registers the recipe from which `resources::instantiate("Assets/InputController")` builds the
 * hub and its controllers. The score and end controllers sit on the hub's own object, the others
 * on children, and those that `mount()` creates lay out their widgets at once. What depends on the
 * locomotive or the weather stays empty here until `InputController::initialize()` fills it.
 */
#include "driving/end_controller.h"
#include "driving/input_controller.h"
#include "driving/stops/door_script.h"
#include "driving/stops/indication.h"
#include "platform/assets/resources.h"
#include "platform/scene/object.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/display/text_controller.h"
#include "presentation/hints/help_controller.h"
#include "presentation/passengers/people_manager.h"
#include "presentation/pause/pause_menu_manager.h"
#include "presentation/waiting/render_cam_controller.h"
#include "progression/agendas/task_controller.h"
#include "progression/feed/message_system.h"
#include "progression/permits/in_trip/permit_access_control.h"
#include "progression/scoring/score_controller.h"
#include "services/camera_to_gallery.h"

namespace velmora {
namespace {

/// A controller on an object of its own, with its widgets.
template <class Controller>
Controller& mount(Object& hub, std::string name) {
    // `layOut()` runs before the hub's handle to this controller is assigned, and before
    // `Game::inputController` is, so a layout must not count on reaching the hub or its
    // neighbours.
    auto& controller = hub.addChild(std::move(name)).add<Controller>();
    controller.layOut();
    return controller;
}

const resources::Layout kHub("Assets/InputController", [](Object& top) {
    auto& hub = top.add<InputController>();
    hub.scoreController = top.add<ScoreController>();
    hub.endController = top.add<EndController>();
    hub.textController = mount<TextController>(top, "Display");
    hub.messageSystem = mount<MessageSystem>(top, "Feed");
    hub.cameraController = mount<CameraController>(top, "Cameras");
    hub.doorScript = mount<DoorScript>(top, "Doors");
    hub.renderController = mount<RenderCamController>(top, "Waiting");
    hub.helpController = mount<HelpController>(top, "Hints");
    hub.pauseMenuManager = mount<PauseMenuManager>(top, "Pause");
    hub.indication = mount<Indication>(top, "Indication");
    hub.permitAccesssControl = mount<PermitAccessControl>(top, "PermitAccess");
    hub.taskController = mount<TaskController>(top, "Agendas");
    hub.screenShot = mount<CameraToGallery>(top, "Screenshot");
    // Added without `mount()`, so `layOut()` is not called for it.
    hub.peopleManager = top.addChild("People").add<PeopleManager>();
});

}  // namespace
}  // namespace velmora
