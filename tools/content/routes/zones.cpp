/*
 * Covers stations, tunnels, underpasses and bridges with invisible boxes that tell which kind of
 * place a point on the line is in. addZones gathers them under one node. Stations and features are
 * each reduced to a stretch of their line, which addBoxesAlong cuts into pieces and turns into
 * boxes with a bound state and a target.
 */
#include "content/routes/zones.h"

#include <fmt/format.h>

#include "content/routes/scenery/railway/station_measures.h"
#include "presentation/display/bounds_controller.h"

namespace velmora {

using namespace measures;

namespace {

/// A long zone is a row of boxes, so that it follows the line round a curve.
constexpr float kLongestBox = 20;
// Boxes are centred at half this height, so they stand on the line's level and reach up from it.
constexpr float kCoverHeight = 6;
/// Neighbouring boxes overlap by this much, so that no gap opens between them on a curve.
constexpr float kSeam = 1;
// Half the length of a station's zone, measured each way from its middle.
constexpr float kVillageRoof = 31;
constexpr float kTownRoof = 52;
constexpr float kTunnelHalfWidth = 4;
constexpr float kUnderpassHalfLength = 3;
constexpr float kUnderpassHalfWidth = 8;
constexpr float kBridgeHalfWidth = 4;

struct Zone {
    boundState kind;
    float half_width;
};

void addBoxesAlong(TemplateNode& parent, const Alignment& line, Stretch stretch, Zone zone) {
    // Numbers start again at 0 under each parent, which keeps the names apart among siblings.
    for (int i = 0; const Piece& piece : piecesAlong(line, stretch, kLongestBox)) {
        // Each box is longer than its piece by the seam: two pieces of 20 become boxes of 21, each
        // reaching 0.5 past its ends, so they overlap by 1.
        parent.addChild(fmt::format("Zone {}", i++))
            .place(piece.pose.position, lookRotation(piece.pose.ahead()))
            .add("Bound", {{"boundState", zone.kind}})
            .add("BoxTarget",
                 {{"center", Vec3(0, kCoverHeight / 2, 0)},
                  {"size", Vec3(2 * zone.half_width, kCoverHeight, piece.length + kSeam)}});
    }
}

void addStationRoofs(const TrackPlan& plan, TemplateNode& zones) {
    for (const StationPlan& station : plan.stations) {
        const float roof =
            station.description.settlement == Settlement::village ? kVillageRoof : kTownRoof;
        const float middle = station.chainage;
        // A village station at chainage 500 gets a zone from 469 to 531. The width reaches 1
        // beyond kLoopLine on both sides.
        addBoxesAlong(zones.addChild(station.description.name),
                      plan.lines.at(station.line).alignment, {middle - roof, middle + roof},
                      {boundState::station, kLoopLine + 1});
    }
}

void addFeatures(const TrackPlan& plan, TemplateNode& zones, FeatureKind kind, Zone zone) {
    // Counts on across the legs, so that the features of one kind get different names along the
    // whole route.
    int number = 0;
    for (const LegPlan& leg : plan.legs) {
        for (const FeatureDescription& feature : leg.description.features) {
            if (feature.kind != kind) continue;
            ++number;
            Stretch stretch = leg.stretchOf(feature);
            // Only the middle of an underpass counts, whatever its length: a feature from 200 to
            // 240 gets a zone from 217 to 223.
            if (kind == FeatureKind::underpass)
                stretch = Stretch{stretch.middle(), stretch.middle()}.widened(kUnderpassHalfLength);
            addBoxesAlong(zones.addChild(fmt::format("{} {}", static_cast<int>(kind), number)),
                          plan.lines.at(leg.line).alignment, stretch, zone);
        }
    }
}

}  // namespace

void addZones(const TrackPlan& plan, TemplateNode& parent) {
    TemplateNode& zones = parent.addChild("Zones");
    addStationRoofs(plan, zones);
    addFeatures(plan, zones, FeatureKind::tunnel, {boundState::tunnel, kTunnelHalfWidth});
    addFeatures(plan, zones, FeatureKind::underpass, {boundState::underpass, kUnderpassHalfWidth});
    // Rivers and viaducts share one state and width, but are numbered separately, each under its
    // own kind.
    for (const FeatureKind bridge : {FeatureKind::river, FeatureKind::viaduct})
        addFeatures(plan, zones, bridge, {boundState::bridge, kBridgeHalfWidth});
}

}  // namespace velmora
