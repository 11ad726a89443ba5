/*
 * Moves a door leaf or step between closed and open, one frame per call. The single value travel
 * runs between zero and the length of the stroke, and pose turns it into an offset from the closed
 * pose that Awake records.
 */
#include "driving/stock/door_type.h"

#include "platform/assets/component_type.h"
#include "platform/scene/timing.h"

namespace velmora {
namespace {

constexpr float kOutDistance = 0.02f;
constexpr float kSlideDistance = 0.45f;

}  // namespace

VELMORA_COMPONENT(DoorType);

void DoorType::Awake() {
    closed_position = object().localPosition();
    closed_rotation = object().localRotation();
}

DoorType::Stroke DoorType::stroke() const {
    // Tested first, so a hinged door ignores its category. Its 90 degrees at 150 a second take 0.6
    // seconds.
    if (_doorTypes == DoorTypes::rotation) return {.length = 90, .speed = 150};
    if (doorCategory == Category::step) return {.length = 80, .speed = 48};
    return {.length = kOutDistance + kSlideDistance, .speed = 0.48f};
}

bool DoorType::moveOneFrame(bool opening) {
    const float goal = opening ? stroke().length : 0;
    travel = moveTowards(travel, goal, stroke().speed * timing::delta());
    pose();
    return travel == goal;
}

void DoorType::pose() {
    const float outward = doorSide == Side::left ? 1 : -1;
    if (_doorTypes == DoorTypes::rotation) {
        const float sense = BritishDoorEnum == DoorRotation::ClockWise ? -1 : 1;
        object().setLocalRotation(closed_rotation * angleAxis(sense * travel, kForward));
    } else if (doorCategory == Category::step) {
        object().setLocalRotation(closed_rotation * angleAxis(outward * travel, -kUp));
    } else {
        // A plug door: first out of the wall, then along it.
        const float out = std::min(travel, kOutDistance);
        // At a travel of 0.12, out is 0.02 and along is 0.10 for a front leaf, -0.10 for a back
        // one.
        const float along = doorPosition == Position::front ? travel - out : out - travel;
        object().setLocalPosition(closed_position + Vec3(outward * out, 0, along));
    }
}

}  // namespace velmora
