/*
 * Builds the showcase scene from code and registers the builder under kShowcaseScene, the index
 * that ShowcaseStage::open loads. The scene object carries both the controller, which films, and
 * the stage, which supplies the model. addCanvas fills references in both, so it runs after they
 * are added.
 */
#include "core/app/scene_index.h"
#include "platform/assets/resources.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "presentation/showcase/preview_controller.h"
#include "presentation/showcase/showcase_stage.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

namespace {

constexpr Vec3 kCameraStart{8, 3, -8};

void addLights(Object& scene) {
    Light& sun = scene.addChild("Sun").add<Light>();
    sun.kind = Light::Kind::Sun;
    sun.color = kWhite;
    sun.object().setEuler({50, -30, 0});
    Light& sky = scene.addChild("Ambient").add<Light>();
    sky.kind = Light::Kind::Ambient;
    sky.color = Color::hex(0xB9CBE3);
    sky.intensity = 0.6f;
}

void addCanvas(Object& scene, PreviewController& controller, ShowcaseStage& stage) {
    const Node layer = canvas(scene.addChild("ShowcaseCanvas"));
    const Node title =
        card(layer, "TitleCard").pin(Align::Start, Align::Start, kMargin).asRow(24).padding(24);
    // The card is built visible; the controller's Start switches it off until a sequence opens it.
    controller.CanvasContainer = title;
    controller.permitIcon = picture(title, "PermitIcon").size(96);
    controller.permitName = text(title, "PermitName", Role::Title);
    const Node hint = card(layer, "Hint").pin(Align::Centre, Align::End, kMargin).padding(24, 12);
    text(hint, "Keys", Role::Strong, "L  film the locomotive      Esc  back to the menu");
    // Stays hidden until the stage has a model ready, as L does nothing before that.
    stage.hint = hint.hidden();
}

void buildShowcase() {
    Object& scene = Object::create("Showcase");
    addLights(scene);
    Object& camera = resources::instantiate("Assets/Main Camera", scene);
    camera.setPosition(kCameraStart);
    camera.lookAt(Vec3(0, 1.5f, 0));
    auto& controller = scene.add<PreviewController>();
    controller.previewCam = camera.component<Camera>();
    // The one place has index 0, which is also the default positionIndex of a showpiece.
    controller.placementPos = {scene.addChild("Placement")};
    auto& stage = scene.add<ShowcaseStage>();
    stage.controller = controller;
    addCanvas(scene, controller, stage);
}

// Nothing uses this object by name; constructing it during static initialisation is what registers
// the scene.
const scenes::Registration kShowcase(kShowcaseScene, buildShowcase);

}  // namespace

}  // namespace velmora
