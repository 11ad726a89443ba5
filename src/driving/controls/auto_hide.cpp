#include "driving/controls/auto_hide.h"

#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "platform/ui/canvas.h"

namespace velmora {
namespace {

constexpr int kIdleFrames = 400;
constexpr float kDrop = 107;
constexpr float kStep = 200 * timing::kFixedStep;

}  // namespace

void AutoHide::Update() {
    const bool touched = input::pointerHeld() &&
                         input::pointerPosition().y < static_cast<float>(screen::size().y / 8);
    // Time in which the panel is not on the screen does not count against it.
    const bool on_screen = object().componentInParents<Canvas>()->enabled();
    sidebarcount = touched || !on_screen ? 0 : std::min(sidebarcount + 1, kIdleFrames);
    const float goal = sidebarcount == kIdleFrames ? -kDrop : 0;
    object().setLocalPosition({0, moveTowards(object().localPosition().y, goal, kStep), 0});
}

}  // namespace velmora
