#include "driving/controls/lever_dial.h"

#include "theme/theme.h"

namespace velmora {
namespace {

using namespace theme;

constexpr Vec2 kDialSize{184, 420};
/// The shaft turns about a point to the right of the card.
constexpr float kRadiusOfSwing = 235;
constexpr Vec2 kPivot{kRadiusOfSwing - 36, 0};
constexpr int kArcSteps = 24;

Vec2 asFraction(Vec2 from_middle) {
    return from_middle / kDialSize + 0.5f;
}

}  // namespace

LeverDial& LeverDial::build(const Node& parent, std::string name, std::string caption, Color color,
                            float swing) {
    Node plate = card(parent, std::move(name), kWhite.withAlpha(0.92f)).asColumn(0);
    plate.width(kDialSize.x).padding(0, 8, 0, 16);
    auto& dial = plate.add<LeverDial>();
    dial.swing = swing;
    dial.target = plate.add<Button>();

    Node face = group(plate, "Face").height(kDialSize.y).clipped();
    dial.shaft = line(face, "Shaft", {}, kGrey, 12);
    line(face, "Track", dial.arcUpTo(1), kMist, 24);
    dial.meter = line(face, "Meter", {}, color, 24);
    dial.handle = box(face, "Handle", kNavy, 16).size(92, 60).centred();
    label(plate, std::move(caption), Role::Caption).centreText().margin(8, 0);
    dial.show(0);
    return dial;
}

Vec2 LeverDial::pointAt(float fraction, float reach) const {
    const float angle = glm::radians((fraction - 0.5f) * swing);
    return kPivot + Vec2(-std::cos(angle), std::sin(angle)) * kRadiusOfSwing * reach;
}

std::vector<Vec2> LeverDial::arcUpTo(float fraction) const {
    std::vector<Vec2> points;
    for (int step = 0; step <= kArcSteps; ++step) {
        points.push_back(asFraction(pointAt(fraction * static_cast<float>(step) / kArcSteps)));
    }
    return points;
}

void LeverDial::show(float fraction) {
    if (std::exchange(shown, fraction) == fraction) return;
    meter->points = arcUpTo(fraction);
    shaft->points = {asFraction(pointAt(fraction)), asFraction(pointAt(fraction, 0))};
    handle->setLocalPosition(Vec3(pointAt(fraction), 0));
    handle->setLocalEuler({0, 0, (0.5f - fraction) * swing});
}

}  // namespace velmora
