/*
 * Films a model with one camera through a chain of routines: a title card, two zooms and an
 * endless turn. The L key starts sampleSequence, which waits for each zoom by polling the shared
 * zooming flag. Each shot begins with resetCamera, so the motion components of an earlier shot do
 * not pull at the camera during the next.
 */
#include "presentation/showcase/preview_controller.h"

#include "core/localization/localization_manager.h"
#include "platform/assets/component_type.h"
#include "platform/assets/template.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/motion/smooth_follow.h"
#include "platform/graphics/motion/smooth_look_at.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/cameras/camera_motion.h"
#include "progression/permits/permit.h"

namespace velmora {
namespace {

constexpr float kStartDistance = 5;
constexpr float kEndDistance = 2;
// Taken off once a frame: from 5 down to 2 is about 300 frames, or some five seconds at 60 frames
// a second.
constexpr float kZoomStep = 0.01f;
constexpr float kPauseBetweenZooms = 5;
constexpr Vec3 kOrbitEuler{0, -90, -90};
constexpr Vec3 kOrbitPosition{7, 0, 0};
constexpr float kOrbitStep = 1;

}  // namespace

VELMORA_COMPONENT(PreviewClass);

void PreviewController::Start() {
    CanvasContainer->setActive(false);
    Object& camera = previewCam->object();
    smoothFollow = camera.component<SmoothFollow>();
    smoothLookAt = camera.component<SmoothLookAt>();
    camRotate = camera.component<CamRotate>();
    mouseOrbit = camera.component<MouseOrbit>();
    resetCamera();
}

void PreviewController::Update() {
    if (settings().debugKeys && input::keyPressed(input::Key::L) && preview)
        startRoutine(sampleSequence(preview));
}

void PreviewController::resetCamera() {
    // The orbit shot hangs the camera on its target, so it is detached here before another shot
    // moves it.
    previewCam->object().setParent(nullptr);
    mouseOrbit->setEnabled(false);
    smoothLookAt->setEnabled(false);
    smoothFollow->setEnabled(false);
    camRotate->setEnabled(false);
}

Routine PreviewController::openingSequence(Ref<Permit> p) {
    CanvasContainer->setActive(true);
    // Without a permit the card still appears, with the icon and name it already had.
    if (p) {
        permitIcon->sprite = p->icon;
        permitName->text = LocalizationManager::GetLocalizedValue(p->name());
    }
    co_await nextFrame();
}

Routine PreviewController::sampleSequence(Ref<PreviewClass> shown) {
    startRoutine(openingSequence(shown->perm));
    Object& model = instantiate(*shown->previewObject);
    model.setActive(true);
    // An index outside placementPos makes at() throw, before any shot starts.
    const Object& place = *placementPos.at(static_cast<std::size_t>(shown->positionIndex));
    model.setPosition(place.position());
    model.setEuler(place.localEuler());
    // The targets are read from the component on the new model, so previewObject has to carry a
    // PreviewClass with two targets itself.
    const Ref<PreviewClass> copy = model.component<PreviewClass>();

    // The wait that follows relies on zooming being set by the time startRoutine returns.
    startRoutine(GimbalZoomShot(copy->cameraTargets.at(0)));
    while (zooming) co_await nextFrame();
    co_await seconds(kPauseBetweenZooms);
    startRoutine(GimbalZoomShot(copy->cameraTargets.at(1)));
    while (zooming) co_await nextFrame();
    startRoutine(CameraOrbit(copy->cameraTargets.at(1)));
}

Routine PreviewController::GimbalZoomShot(Ref<Object> target) {
    zooming = true;
    resetCamera();
    smoothFollow->target = target;
    smoothFollow->height_damping = 1;
    smoothFollow->rotation_damping = 1;
    smoothFollow->height = 0;
    smoothFollow->distance = kStartDistance;
    smoothFollow->setEnabled(true);
    // By frames, not seconds, whatever their length.
    while (smoothFollow->distance > kEndDistance) {
        smoothFollow->distance -= kZoomStep;
        co_await nextFrame();
    }
    zooming = false;
}

Routine PreviewController::CameraOrbit(Ref<Object> target) {
    resetCamera();
    Object& camera = previewCam->object();
    // As a child of the target, the camera swings round with it when the loop below turns it.
    camera.setParent(target, Object::Keep::local_pose);
    camera.setLocalEuler(kOrbitEuler);
    camera.setLocalPosition(kOrbitPosition);
    for (;;) {
        // The turn is about the target's own forward axis, which it leaves unchanged, so the axis
        // stays fixed from frame to frame.
        target->setRotation(angleAxis(kOrbitStep, target->forward()) * target->rotation());
        co_await nextFrame();
    }
}

}  // namespace velmora
