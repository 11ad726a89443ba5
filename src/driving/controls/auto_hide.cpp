#include "driving/controls/auto_hide.h"

#include "driving/game.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace velmora {
namespace {

constexpr int kIdleFrames = 400;

/// How fast each bar slides out and back, per frame.
struct Slide {
    float out;
    float in;
};

constexpr Slide kPanelSlide{200 * timing::kFixedStep, 200 * timing::kFixedStep};
constexpr Slide kBarSlide{700 * timing::kFixedStep, 1200 * timing::kFixedStep};

}  // namespace

void AutoHide::Update() {
    const bool left = edge == Edge::Left;
    const Vec2 pointer = input::pointerPosition();
    const glm::ivec2 size = screen::size();
    // Whole pixels: an eighth of the screen, rounded down.
    const glm::ivec2 band = size / 8;
    const bool at_edge =
        left ? pointer.x < static_cast<float>(band.x) : pointer.y < static_cast<float>(band.y);
    const bool touched = input::pointerHeld() && at_edge;
    // Time in which the bar is not on the screen, or the player is being told something, does
    // not count against it: a new player would find both bars gone after the first hints.
    const bool on_screen = object().componentInParents<Canvas>()->enabled();
    if (touched || !on_screen) {
        sidebarcount = 0;
    } else if (!Game::covered()) {
        sidebarcount = std::min(sidebarcount + 1, kIdleFrames);
    }

    const Slide& slide = left ? kBarSlide : kPanelSlide;
    const bool hiding = sidebarcount == kIdleFrames;
    const Vec3 now = object().localPosition();
    const float offset = left ? now.x : now.y;
    const float moved = moveTowards(offset, hiding ? -distance : 0, hiding ? slide.out : slide.in);
    object().setLocalPosition(left ? Vec3(moved, now.y, 0) : Vec3(now.x, moved, 0));
    if (handle) showHandle(-moved / distance);
}

void AutoHide::showHandle(float share_away) {
    handle->setActive(share_away > 0);
    handle->component<Widget>()->alpha = share_away;
}

}  // namespace velmora
