/*
 * Turns touches and wheel movement into presses, drags and clicks on controls and into scrolling
 * of lists. A touch that begins looks up what lies under it and keeps that in a grip under the
 * finger's number; later movement goes through the grip, even once the finger has left the widget.
 * If the movement becomes a scroll, the control is let go without a click; otherwise the lift
 * decides whether it was one. The wheel needs no grip and acts on the list under the pointer.
 */
#include "platform/ui/pointer_router.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/control.h"
#include "platform/ui/layout/placement.h"
#include "platform/ui/queries.h"
#include "platform/ui/scroll_view.h"

namespace velmora {
namespace {

/// A finger that moves this many canvas units along a list scrolls it and clicks nothing.
constexpr float kDragThreshold = 16;

ui::Placement placeOf(const Component& component) {
    return ui::place(*component.object().component<Widget>());
}

/// The innermost list around `object` that has anywhere to go.
Ref<ScrollView> listAround(Ref<Object> object) {
    // A list whose content fits is passed over, so that an outer one can scroll instead.
    for (; object; object = object->parent()) {
        const Ref<ScrollView> list = object->component<ScrollView>();
        if (list && list->range() > 0) return list;
    }
    return {};
}

/// How far a finger's movement in pixels moves the list's content.
float scrollDistance(const ScrollView& list, Vec2 movement) {
    // Pixels become canvas units: at a scale of 2, a finger that moves up 30 pixels moves a
    // vertical list on by 15. Leftward movement does the same in a row.
    movement /= placeOf(list).scale;
    return list.sideways() ? -movement.x : movement.y;
}

}  // namespace

void PointerRouter::dispatch() {
    for (const input::Touch& touch : input::touches()) {
        log::guarded("a press on a widget", [&] {
            // A press runs on into `hold` in the same pass, so a slider takes the value under the
            // finger at once.
            if (touch.phase == input::TouchPhase::Began) press(touch);
            if (touch.phase == input::TouchPhase::Ended) {
                // The grip leaves the map before `released` is called, so nothing of it remains
                // whatever the listener does.
                Grip grip = std::exchange(grips[touch.finger], {});
                grips.erase(touch.finger);
                lift(grip, touch);
            } else {
                hold(grips[touch.finger], touch);
            }
        });
    }
    if (input::wheel() != 0) turnWheel();
}

void PointerRouter::press(const input::Touch& touch) {
    Grip& grip = grips[touch.finger] = {.start = touch.position};
    const Ref<Object> hit = ui::objectAt(touch.position);
    if (!hit) return;

    const Ref<Control> control = hit->componentInParents<Control>();
    // A control that keeps drags, such as a slider, gets no list, so dragging it does not scroll
    // its surroundings.
    if (!control || !control->keepsDrags()) grip.list = listAround(hit);
    // Scrolling to the present offset sets the speed to zero, which stops a list that is still
    // running on.
    if (grip.list) grip.list->scrollTo(grip.list->offset());
    if (control && control->enabled() && control->interactable && !control->held) {
        grip.control = control;
        control->held = true;
        control->pressed();
    }
}

void PointerRouter::hold(Grip& grip, const input::Touch& touch) {
    if (grip.list && grip.scrolling) {
        grip.list->drag(scrollDistance(*grip.list, touch.delta));
    } else if (grip.list) {
        // Measured from the start of the press, so slow movement adds up. At 20 units the
        // threshold of 16 is passed and the list moves by all 20, which keeps the content under
        // the finger.
        const float distance = scrollDistance(*grip.list, touch.position - grip.start);
        grip.scrolling = std::abs(distance) > kDragThreshold;
        if (grip.scrolling) {
            grip.list->drag(distance);
            release(grip, false);
        }
    }
    if (grip.control && grip.control->keepsDrags()) {
        const Rect area = placeOf(*grip.control).area;
        grip.control->pointedAt((touch.position - area.min) / area.size());
    }
}

void PointerRouter::lift(Grip& grip, const input::Touch& touch) {
    if (grip.list) grip.list->letGo();
    if (!grip.control) return;
    // A scroll has already emptied `grip.control`, so only a finger that stayed a press gets here.
    // It clicks if it lifts over the same control and that is still interactable.
    release(grip, grip.control->interactable && ui::controlAt(touch.position) == grip.control);
}

void PointerRouter::release(Grip& grip, bool clicked) {
    if (const Ref<Control> control = std::exchange(grip.control, nullptr)) {
        control->held = false;
        control->released(clicked);
    }
}

void PointerRouter::turnWheel() {
    if (const Ref<ScrollView> list = listAround(ui::objectAt(input::pointerPosition()))) {
        // A positive wheel value moves back towards the start; `scrollTo` clamps at both ends.
        list->scrollTo(list->offset() - input::wheel() * list->notch());
    }
}

}  // namespace velmora
