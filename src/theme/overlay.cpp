/*
 * Gives the Escape press of a frame to one overlay. Each enabling takes a fresh number from a
 * shared counter, topmost() ranks the showing overlays by canvas order and then by that number,
 * and tookBack() runs the winner's onBack. The frame last answered and its answer are kept for the
 * whole program, so later callers in that frame get the same reply.
 */
#include "theme/overlay.h"

#include <limits>

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace velmora {
namespace {

unsigned long long openings = 0;
std::uint64_t answered_frame = std::numeric_limits<std::uint64_t>::max();
bool answer = false;

/// The order of the outermost canvas that it is drawn on, or none when a canvas is off.
std::optional<int> drawingOrder(const Overlay& overlay) {
    if (!overlay.enabled() || !overlay.object().activeInHierarchy()) return {};
    std::optional<int> order;
    // Each canvas further up overwrites the order, so the outermost one counts; an overlay under
    // no canvas has none.
    for (Ref<Object> above = &overlay.object(); above; above = above->parent()) {
        if (const Ref<Canvas> canvas = above->component<Canvas>()) {
            if (!canvas->enabled()) return {};
            order = canvas->sorting_order;
        }
    }
    return order;
}

}  // namespace

void Overlay::OnEnable() {
    opened = ++openings;
    Rostered::OnEnable();
}

void Overlay::backIsPressOf(Ref<Button> button) {
    onBack = [button] {
        if (button && button->interactable && button->object().activeInHierarchy())
            button->onClick();
    };
}

Ref<Overlay> Overlay::topmost() {
    Ref<Overlay> top;
    std::pair<int, unsigned long long> highest{std::numeric_limits<int>::min(), 0};
    for (Overlay* overlay : Roster<Overlay>::all()) {
        const std::optional<int> order = drawingOrder(*overlay);
        if (!order) continue;
        const std::pair place{*order, overlay->opened};
        // Pairs compare by canvas order first: {5, 2} beats {3, 9}, and {5, 4} beats {5, 2}.
        if (!top || place > highest) {
            top = overlay;
            highest = place;
        }
    }
    return top;
}

bool Overlay::tookBack() {
    if (!input::keyPressed(input::Key::Escape)) return false;
    // The frame is stored before onBack runs, so a call made from inside onBack gets the answer
    // and does not run it again.
    if (std::exchange(answered_frame, timing::frame()) == timing::frame()) return answer;
    const Ref<Overlay> top = topmost();
    answer = static_cast<bool>(top);
    if (top && top->onBack) top->onBack();
    return answer;
}

}  // namespace velmora
