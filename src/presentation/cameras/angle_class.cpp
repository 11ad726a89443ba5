/*
 * Moves the camera to a viewpoint and sets how it is held there. `kRigs` gives a kind of view its
 * rig, and `std::visit` picks the `hold` overload for it. Each `hold` first calls `release`, which
 * stops whatever moved the camera before, and then switches on at most one mover. `ChangeAngle`
 * sets the train's interior and shells to suit the view before it places the camera.
 */
#include "presentation/cameras/angle_class.h"

#include <variant>

#include "driving/game.h"
#include "driving/player/player_train_manager.h"
#include "platform/assets/component_type.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/motion/smooth_follow.h"
#include "platform/graphics/motion/smooth_look_at.h"
#include "presentation/cameras/camera_motion.h"

namespace velmora {
namespace {

using enum CameraPermitType;

constexpr float kNearClip = 0.1f;
constexpr float kCrampedNearClip = 0.05f;

/// The ways in which a camera can be held at a viewpoint.
struct Fixed {};
struct WatchTrain {};
struct Circle {};
struct Follow {
    float distance;
    float height;
};
struct Drag {
    // Lowest and highest, as in the constants below.
    Vec2 pitch;
    Vec2 heading;
    float near_clip = kNearClip;
    bool in_cab = false;
};
using Rig = std::variant<Fixed, WatchTrain, Circle, Follow, Drag>;

constexpr Vec2 kGlance{-29, 30};
constexpr Vec2 kUpAndDown{-90, 45};
constexpr Vec2 kHalfTurn{-89, 90};
constexpr Vec2 kFullTurn{-179, 180};

// A kind needs a row here before a viewpoint may use it, since both lookups use `at`, which throws
// for a missing key.
const std::map<CameraPermitType, Rig> kRigs{
    // High behind the middle car, looking down along the train and the line ahead at a slant:
    // from straight above the train was a strip of roofs among the trees.
    {BirdEye, Follow{50, 22}},
    {Signal, WatchTrain{}},
    {Cabin, Drag{.pitch = kGlance, .heading = kGlance, .in_cab = true}},
    {Driver, Drag{.pitch = kGlance, .heading = kGlance, .in_cab = true}},
    {Front, Fixed{}},
    {Pantograph, Fixed{}},
    {EngineSide, Follow{1, 0.4f}},
    {Reverse, Follow{0.1f, 0}},
    {ViewingArea, Drag{.pitch = kUpAndDown, .heading = kHalfTurn, .in_cab = true}},
    {DoorPassage, Drag{kUpAndDown, kFullTurn}},
    {Side, Follow{0.2f, 0}},
    {Wheel, Follow{1, 0}},
    {Seated, Drag{kGlance, kGlance}},
    {Standing, Drag{kUpAndDown, kHalfTurn}},
    {Washroom, Drag{kUpAndDown, kFullTurn, kCrampedNearClip}},
    {CargoTop, Follow{1, 0}},
    {Resto1, Drag{kUpAndDown, kFullTurn, kCrampedNearClip}},
    {Resto2, Drag{kUpAndDown, kFullTurn, kCrampedNearClip}},
    {Resto3, Drag{kUpAndDown, kFullTurn, kCrampedNearClip}},
    {Escalator, Drag{kUpAndDown, kHalfTurn}},
    {Platform, Drag{kUpAndDown, kHalfTurn}},
    {Counter, Drag{kUpAndDown, kHalfTurn}},
    {Passenger, Follow{0.01f, 0}},
    {StationStop, Drag{kUpAndDown, kFullTurn}},
    {Dynamic, Follow{12.4f, 0.4f}},
    {Orbit, Circle{}},
};

template <class Motion>
Motion& switchOn(const Camera& camera) {
    Motion& motion = *camera.object().component<Motion>();
    motion.setEnabled(true);
    return motion;
}

// Pitch goes to the y limits and heading to the x limits, while `x` and `y` of each pair are its
// lower and upper bound: `kGlance` as pitch gives `yMinLimit` -29 and `yMaxLimit` 30.
void limit(DraggedView& view, Vec2 pitch, Vec2 heading) {
    view.yMinLimit = pitch.x;
    view.yMaxLimit = pitch.y;
    view.xMinLimit = heading.x;
    view.xMaxLimit = heading.y;
}

void hold(Camera& camera, Object& viewpoint, Fixed) {
    AngleClass::release(camera, viewpoint);
}

void hold(Camera& camera, Object& viewpoint, WatchTrain) {
    AngleClass::release(camera, viewpoint);
    // Comes after `release`, which clears the rotation. This first look is immediate, and
    // `SmoothLookAt` takes over from there.
    camera.object().lookAt(Game::player->position());
    switchOn<SmoothLookAt>(camera).target = Game::player;
}

void hold(Camera& camera, Object& viewpoint, Circle) {
    // No holder here: the viewpoint is the orbit's target, not the camera's parent.
    AngleClass::release(camera);
    auto& orbit = switchOn<MouseOrbit>(camera);
    orbit.Target = viewpoint;
    orbit.Distance = 11;
    limit(orbit, {10, 60}, {-360, 360});
}

void hold(Camera& camera, Object& viewpoint, const Follow& rig) {
    AngleClass::release(camera);
    auto& follow = switchOn<SmoothFollow>(camera);
    follow.target = viewpoint;
    follow.distance = rig.distance;
    follow.height = rig.height;
}

void hold(Camera& camera, Object& viewpoint, const Drag& rig) {
    AngleClass::release(camera, viewpoint);
    limit(switchOn<CamRotate>(camera), rig.pitch, rig.heading);
    // `release` has just put back the usual near clip and stopped the shaking, so both are set
    // after it.
    camera.near_clip = rig.near_clip;
    camera.object().component<CameraShake>()->setShaking(rig.in_cab);
}

}  // namespace

VELMORA_COMPONENT(AngleClass);
VELMORA_COMPONENT(StationAngles);

// The camera's object must carry all five components.
void AngleClass::release(Camera& camera, Ref<Object> holder) {
    Object& body = camera.object();
    body.component<CamRotate>()->setEnabled(false);
    body.component<MouseOrbit>()->setEnabled(false);
    body.component<SmoothFollow>()->setEnabled(false);
    body.component<SmoothLookAt>()->setEnabled(false);
    body.component<CameraShake>()->setShaking(false);
    camera.near_clip = kNearClip;
    body.setParent(holder);
    // With a holder, the camera takes its exact place and direction and goes along with it;
    // without one, the pose is left to the mover.
    if (!holder) return;
    body.setLocalPosition(Vec3(0));
    body.setLocalRotation(kNoRotation);
}

void AngleClass::ChangeAngle(Camera& camera) {
    dressTrain();
    place(camera);
}

void AngleClass::place(Camera& camera) {
    std::visit([&](const auto& rig) { hold(camera, object(), rig); }, kRigs.at(angle));
}

void AngleClass::dressTrain() const {
    const Object& engine = Game::playerTrainManager->engineBody();
    // Null for any rig other than `Drag`, so those count as outside the cab.
    const Drag* drag = std::get_if<Drag>(&kRigs.at(angle));
    const bool in_cab = drag != nullptr && drag->in_cab;
    const InteriorData& cab = *engine.component<InteriorData>();
    // One replaces the other: `interior` for views in the cab, `interior_low` for the rest.
    if (cab.interior) cab.interior->setActive(in_cab);
    if (cab.interior_low) cab.interior_low->setActive(!in_cab);
    if (const auto shells = engine.component<ExteriorSwitch>()) shells->ExternalSwitchState(_State);
}

}  // namespace velmora
