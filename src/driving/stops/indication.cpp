/*
 * Places, hides and blinks the marker at a platform.
 */
#include "driving/stops/indication.h"

#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

constexpr float kLength = 5;
constexpr float kBlinkStep = 0.5f;

}  // namespace

void Indication::standAt(Object& platform) {
    object().setParent(platform, Object::Keep::local_pose);
    object().setLocalScale({1, 1, kLength});
    // The mesh has its gate at 0.5 along z before scaling, so the gate comes to 0.5 * 5 - 2.5 = 0,
    // the platform's origin.
    object().setLocalPosition({0, 0, -kLength / 2});
    object().setActive(true);
}

void Indication::hide() {
    object().setActive(false);
}

Routine Indication::blink() {
    for (;;) {
        co_await seconds(kBlinkStep);
        gate->setEnabled(!gate->enabled());
    }
}

}  // namespace velmora
