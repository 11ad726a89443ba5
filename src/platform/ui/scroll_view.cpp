/*
 * Keeps a list's scroll offset, runs a flick on and draws the thumb. The layout reports the
 * lengths through `measured`, which set the range that every change of the offset is held to.
 * While a finger drags, `drag` moves the content and tracks its speed; after `letGo`, `Update`
 * carries on with that speed until it is low. `scrollTo` jumps and ends such a run.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/fingerprint.h"

#include "platform/assets/component_type.h"
#include "platform/scene/timing.h"
#include "platform/ui/layout/placement.h"
#include "platform/ui/paint/painter.h"
#include "platform/ui/widget.h"

namespace velmora {
namespace {

/// The share of a flick's speed that is left after a second.
constexpr float kSpeedKeptPerSecond = 0.02f;
// In canvas units per second; a slower flick stops.
constexpr float kRestingSpeed = 20;
constexpr float kThumbWidth = 6;
constexpr float kThumbInset = 16;
/// For a list that has no item to measure.
constexpr float kEmptyNotch = 120;
constexpr Color kThumbColor = Color::hex(0x5B6676, 0.55f);

}  // namespace

VELMORA_COMPONENT(ScrollView);

bool ScrollView::sideways() const {
    return object().component<Widget>()->flow == Flow::Row;
}

void ScrollView::scrollTo(float offset) {
    scrolled = std::clamp(offset, 0.0f, range());
    speed = 0;
}

float ScrollView::notch() const {
    const Widget& view = *object().component<Widget>();
    const bool row = sideways();
    float pitch = 0;
    forEachChildWidget(view, [&](const Widget& item) {
        // The first item that is not floating sets the pitch; the rest are skipped.
        if (pitch > 0 || item.floating) return;
        pitch = row ? item.area.width() + item.margin.total().x
                    : item.area.height() + item.margin.total().y;
    });
    if (pitch <= 0) return kEmptyNotch;
    // Items 100 high with margins of 10 and a gap of 8 give 118, or 90 in a view of 90. Before the
    // first layout the view's length is 0 and sets no limit.
    return std::min(pitch + view.gap, view_length > 0 ? view_length : pitch + view.gap);
}

void ScrollView::reveal(const Object& inside) {
    Widget& view = *object().component<Widget>();
    // The areas read below are only current after a layout.
    ui::place(view);
    const Rect& item = inside.component<Widget>()->area;
    const bool row = sideways();
    const float start = row ? item.min.x - view.area.min.x - view.padding.left
                            : view.area.max.y - item.max.y - view.padding.top;
    const float end = start + (item.size() + view.padding.total())[row ? 0 : 1];
    // `start` is the largest offset that shows the item and `end - view_length` the smallest. With
    // a view of 300, paddings of 10 each and an item of 50 at 400, `end` is 470, so a list at 0
    // moves to 170. An offset already between the two stays; an item longer than the view shows
    // its start.
    scrollTo(std::min(start, std::max(scrolled, end - view_length)));
}

void ScrollView::measured(float view, float content) {
    view_length = view;
    content_length = content;
    // Content that got shorter pulls the offset back; it is never below 0, so the upper end is
    // enough.
    scrolled = std::min(scrolled, range());
}

void ScrollView::drag(float distance) {
    dragging = true;
    scrolled = std::clamp(scrolled + distance, 0.0f, range());
    // Averaging with the earlier speed evens out jerky frames. A finger that rests drags by 0 and
    // halves the speed each frame, so lifting it then causes no flick.
    if (timing::realDelta() > 0) speed = lerp(speed, distance / timing::realDelta(), 0.5f);
}

void ScrollView::Update() {
    if (dragging || std::abs(speed) < kRestingSpeed) return;
    scrolled = std::clamp(scrolled + speed * timing::realDelta(), 0.0f, range());
    // The power makes the slowdown independent of the frame rate: two half seconds leave the same
    // 0.02 as a whole one.
    speed *= std::pow(kSpeedKeptPerSecond, timing::realDelta());
}

void ScrollView::addLook(ui::Fingerprint& look) const {
    look.add(sideways());
    look.add(scrolled);
    look.add(view_length);
    look.add(content_length);
}

void ScrollView::paintThumb(Painter& painter, const Rect& area, float scale) const {
    // This also keeps a content length of 0 out of the divisions below.
    if (range() < 1) return;
    const float from = scrolled / content_length;
    const float to = (scrolled + view_length) / content_length;
    const Rect track = area.grown(-kThumbInset * scale);
    const float width = kThumbWidth * scale;
    // At offset 100 in a view of 200 over content of 800, the thumb spans 0.125 to 0.375 of the
    // track. Upright lists count from the top while y points up, hence `1 - to` and `1 - from`.
    const Rect thumb = sideways() ? Rect{{track.at({from, 0}).x, area.min.y},
                                         {track.at({to, 0}).x, area.min.y + width}}
                                  : Rect{{area.max.x - width, track.at({0, 1 - to}).y},
                                         {area.max.x, track.at({0, 1 - from}).y}};
    painter.box(thumb, width, {.color = kThumbColor});
}

}  // namespace velmora
