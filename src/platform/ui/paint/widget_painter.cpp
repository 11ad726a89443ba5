#include "platform/ui/paint/widget_painter.h"

#include "platform/scene/object.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"

namespace velmora::ui {
namespace {

constexpr float kDisabledOpacity = 0.45f;
/// Controls answer the pointer by leaning towards this colour, which shows on light and on dark.
constexpr Color kHighlight = Color::hex(0x6F93C4);
constexpr float kHoverHighlight = 0.14f;
constexpr float kPressHighlight = 0.32f;
/// How far a shadow may reach into view from a widget that is itself outside, in canvas units.
constexpr float kOverhang = 32;

/// What a widget hands down to its children.
struct Inherited {
    float opacity = 1;
    bool on_dark = false;
    /// For the first background in a control.
    float highlight = 0;
};

bool isDark(Color color) {
    return glm::dot(color.rgb(), Vec3(0.299f, 0.587f, 0.114f)) < 0.55f;
}

Color highlighted(Color color, float amount) {
    // Blue would muddy a warm colour, so that is lightened.
    const bool warm = color.r > color.b + 0.3f;
    return warm ? lerp(color, Color{}.withAlpha(color.a), amount * 1.6f)
                : lerp(color, kHighlight.withAlpha(color.a), amount);
}

void applyControl(const Control& control, bool hovered, Inherited& look) {
    if (!control.interactable) {
        look.opacity *= kDisabledOpacity;
    } else {
        look.highlight = control.held ? kPressHighlight : hovered ? kHoverHighlight : 0;
    }
}

void paintGraphic(Painter& painter, Graphic& graphic, const Placement& placement, Inherited& look) {
    Color color = look.on_dark ? graphic.color_on_dark.value_or(graphic.color) : graphic.color;
    if (graphic.isBackground()) {
        look.on_dark = isDark(color);
        color = highlighted(color, std::exchange(look.highlight, 0));
    }
    const float scale = std::min(placement.scale.x, placement.scale.y);
    if (placement.area.grown(kOverhang * scale).intersection(placement.clip).empty()) return;

    const std::size_t start = painter.mark();
    graphic.paint(painter, {placement.area, placement.widget->area.size(), scale, color});
    if (graphic.object().localRotation() != kNoRotation) {
        painter.rotate(start, placement.area.centre(), graphic.object().localEuler().z);
    }
}

}  // namespace

void paintWidgets(Painter& painter, const std::vector<Placement>& shown, const Placement* hovered) {
    const Ref<Control> hovered_control =
        hovered ? hovered->widget->object().componentInParents<Control>() : nullptr;
    std::vector<Inherited> ancestors;
    for (const Placement& placement : shown) {
        ancestors.resize(static_cast<std::size_t>(placement.depth));
        Inherited look = ancestors.empty() ? Inherited{} : ancestors.back();
        const Widget::Parts& parts = placement.widget->parts();
        look.opacity *= placement.widget->alpha;
        if (const Control* control = parts.control) {
            applyControl(*control, control == hovered_control.get(), look);
        }

        painter.clip = placement.clip;
        painter.opacity = look.opacity;
        if (Graphic* graphic = parts.graphic; graphic && graphic->enabled()) {
            paintGraphic(painter, *graphic, placement, look);
        }
        if (const ScrollView* view = parts.view) {
            view->paintThumb(painter, placement.area, placement.scale.x);
        }
        ancestors.push_back(look);
    }
}

}  // namespace velmora::ui
