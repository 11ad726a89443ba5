/*
 * Prepares what the showcase films: it picks a locomotive permit, loads its model and builds a
 * showpiece with two camera targets for the controller. The controller ignores L until its preview
 * is set, so that assignment and the hint come last. If no permit fits or no engine model arrives,
 * the routine ends early and the scene stays empty, with Escape still leading back.
 */
#include "presentation/showcase/showcase_stage.h"

#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "driving/traffic/train_models.h"
#include "platform/assets/template.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "presentation/showcase/preview_controller.h"
#include "progression/permits/permit_controller.h"
#include "theme/overlay.h"

namespace velmora {
namespace {

/// The points filmed, in the locomotive's space: its nose, and the middle of its side. Each faces
/// away from where the camera is to stand, as the follow stays behind its target.
struct Shot {
    Vec3 point;
    Vec3 euler;
};
// The nose target at z 4 is turned by 180 to face back along the locomotive, so a camera following
// 5 behind it stands ahead of the nose, near z 9, and closes in to about z 6.
constexpr std::array<Shot, 2> kShots{{{{0, 1.2f, 4}, {0, 180, 0}}, {{0, 1.2f, 0}, {0, -90, 0}}}};

}  // namespace

void ShowcaseStage::open() {
    scenes::load(kShowcaseScene);
}

void ShowcaseStage::Start() {
    startRoutine(stage());
}

void ShowcaseStage::Update() {
    if (input::keyPressed(input::Key::Escape) && !Overlay::tookBack()) scenes::load(kMenuScene);
}

Routine ShowcaseStage::stage() {
    Ref<Permit> chosen;
    for (const Ref<Permit>& permit :
         MainController::permitController->getPermitsByCategory(PermitCategory::Loco)) {
        // The list must not be empty, as its first entry names the engine to load below.
        if (!permit->assetBundleId.empty() && permit->getAssetsBundleAvailablility()) {
            chosen = permit;
            break;
        }
    }
    if (!chosen) co_return;
    co_await loadTrainModels({.engine_id = chosen->assetBundleId.front()}, &models);
    if (!models.engine_model) co_return;

    Object& showpiece = Object::create("Showpiece", object());
    auto& piece = showpiece.add<PreviewClass>();
    instantiate(*models.engine_model, showpiece);
    for (const auto& [point, euler] : kShots) {
        Object& target = showpiece.addChild("CameraTarget");
        target.setLocalPosition(point);
        target.setLocalEuler(euler);
        piece.cameraTargets.push_back(target);
    }
    // The showpiece names itself as the object to copy, so each copy brings the engine, the
    // targets and a PreviewClass along.
    piece.previewObject = showpiece;
    piece.perm = chosen;
    // The original stays switched off as a pattern; the controller activates its copies.
    showpiece.setActive(false);
    controller->preview = piece;
    hint->setActive(true);
}

}  // namespace velmora
