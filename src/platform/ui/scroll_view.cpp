#include "platform/ui/scroll_view.h"

#include "platform/assets/component_type.h"
#include "platform/scene/timing.h"
#include "platform/ui/layout/placement.h"
#include "platform/ui/paint/painter.h"

namespace velmora {
namespace {

/// The share of a flick's speed that is left after a second.
constexpr float kSpeedKeptPerSecond = 0.02f;
constexpr float kRestingSpeed = 20;
constexpr float kThumbWidth = 6;
constexpr float kThumbInset = 16;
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

void ScrollView::reveal(const Object& inside) {
    Widget& view = *object().component<Widget>();
    ui::place(view);
    const Rect& item = inside.component<Widget>()->area;
    const bool row = sideways();
    const float start = row ? item.min.x - view.area.min.x - view.padding.left
                            : view.area.max.y - item.max.y - view.padding.top;
    const float end = start + (item.size() + view.padding.total())[row ? 0 : 1];
    scrollTo(std::min(start, std::max(scrolled, end - view_length)));
}

void ScrollView::measured(float view, float content) {
    view_length = view;
    content_length = content;
    scrolled = std::min(scrolled, range());
}

void ScrollView::drag(float distance) {
    dragging = true;
    scrolled = std::clamp(scrolled + distance, 0.0f, range());
    if (timing::realDelta() > 0) speed = lerp(speed, distance / timing::realDelta(), 0.5f);
}

void ScrollView::Update() {
    if (dragging || std::abs(speed) < kRestingSpeed) return;
    scrolled = std::clamp(scrolled + speed * timing::realDelta(), 0.0f, range());
    speed *= std::pow(kSpeedKeptPerSecond, timing::realDelta());
}

void ScrollView::paintThumb(Painter& painter, const Rect& area, float scale) const {
    if (range() < 1) return;
    const float from = scrolled / content_length;
    const float to = (scrolled + view_length) / content_length;
    const Rect track = area.grown(-kThumbInset * scale);
    const float width = kThumbWidth * scale;
    const Rect thumb = sideways() ? Rect{{track.at({from, 0}).x, area.min.y},
                                         {track.at({to, 0}).x, area.min.y + width}}
                                  : Rect{{area.max.x - width, track.at({0, 1 - to}).y},
                                         {area.max.x, track.at({0, 1 - from}).y}};
    painter.box(thumb, width, {.color = kThumbColor});
}

}  // namespace velmora
