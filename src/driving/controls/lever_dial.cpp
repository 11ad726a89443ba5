/*
 * Draws a lever as a handle on an arc, placed by a fraction from 0 to 1. build makes the parts,
 * pointAt turns a fraction into a place on the circle, and arcBetween strings such places together
 * for the track, the meter and the zone marks. show moves the parts that change, and markZones
 * swaps the caption for a legend.
 */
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

/// The zone marks run outside the quadrant; a legend under it names them.
constexpr float kZoneReach = 1.16f;
constexpr float kZoneMark = 16;

// The lines take their points as fractions of the dial's box, with 0.5 in the middle: (-36, 0)
// becomes about (0.30, 0.5).
Vec2 asFraction(Vec2 from_middle) {
    return from_middle / kDialSize + 0.5f;
}

}  // namespace

LeverDial& LeverDial::build(const Node& parent, std::string name, std::string caption, Color color,
                            float swing) {
    Node plate = card(parent, std::move(name), kWhite.withAlpha(0.92f)).asColumn(0);
    plate.width(kDialSize.x).padding(0, 8, 0, 16);
    auto& dial = plate.add<LeverDial>();
    // Needed before the track is drawn; with a swing of 0 its points would all fall on one spot.
    dial.swing = swing;
    dial.target = plate.add<Button>();

    Node face = group(plate, "Face").height(kDialSize.y).clipped();
    dial.face = face;
    dial.shaft = line(face, "Shaft", {}, kGrey, 12);
    line(face, "Track", dial.arcUpTo(1), kMist, 24);
    dial.meter = line(face, "Meter", {}, color, 24);
    dial.handle = box(face, "Handle", kNavy, 16).size(92, 60).centred();
    dial.caption = label(plate, std::move(caption), Role::Caption).centreText().margin(8, 0);
    dial.show(0);
    return dial;
}

// Half way the angle is 0 and the point lies at 199 - 235 = -36, left of the middle. With a swing
// of 90, fraction 0 gives -45 degrees and about (33, -166), and fraction 1 its mirror image at
// (33, 166). Fractions outside 0 to 1 run on along the circle.
Vec2 LeverDial::pointAt(float fraction, float reach) const {
    const float angle = glm::radians((fraction - 0.5f) * swing);
    return kPivot + Vec2(-std::cos(angle), std::sin(angle)) * kRadiusOfSwing * reach;
}

std::vector<Vec2> LeverDial::arcUpTo(float fraction) const {
    return arcBetween(0, fraction, 1);
}

std::vector<Vec2> LeverDial::arcBetween(float from, float to, float reach) const {
    std::vector<Vec2> points;
    for (int step = 0; step <= kArcSteps; ++step) {
        const float along = lerp(from, to, static_cast<float>(step) / kArcSteps);
        points.push_back(asFraction(pointAt(along, reach)));
    }
    return points;
}

void LeverDial::markZones(float brake_until, float coast_until) {
    const Node on(*face);
    const Node plate(object());
    caption->setActive(false);
    struct Zone {
        const char* name;
        const char* caption;
        Color color;
        float from;
        float to;
    };
    // Top to bottom, as the lever runs. The closed end is a sliver of the quadrant, so its mark
    // reaches past the end, below the handle.
    const Zone zones[] = {{"PowerZone", "Power", kGreen, coast_until, 1},
                          {"CoastZone", "Coast", kGrey, brake_until, coast_until},
                          {"BrakeZone", "Brake", kRed, -0.08f, brake_until}};
    Node legend = column(plate, "Zones", 2).margin(8, 0);
    for (const Zone& zone : zones) {
        line(on, zone.name, arcBetween(zone.from, zone.to, kZoneReach), zone.color, 10);
        Node entry = row(legend, zone.name, 8).justify(Align::Centre);
        box(entry, "Mark", zone.color, Image::kRound).size(kZoneMark);
        label(entry, zone.caption, Role::Caption).fontSize(22);
    }
}

void LeverDial::show(float fraction) {
    // `shown` starts at -1, so the show(0) in build still draws; after that an unchanged fraction
    // costs no work.
    if (std::exchange(shown, fraction) == fraction) return;
    meter->points = arcUpTo(fraction);
    // Reach 0 is the pivot, 199 units right of the middle and so outside the face, 184 wide, which
    // clips the shaft.
    shaft->points = {asFraction(pointAt(fraction)), asFraction(pointAt(fraction, 0))};
    handle->setLocalPosition(Vec3(pointAt(fraction), 0));
    handle->setLocalEuler({0, 0, (0.5f - fraction) * swing});
}

}  // namespace velmora
