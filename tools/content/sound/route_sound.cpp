/*
 * Places a route's sound in its template: invisible boxes that mark bridges and tunnels, and a
 * loudspeaker at each station. addRouteSound makes one cube mesh, which addZones stretches over
 * every piece of a zone. addSpeakers then refers to the announcement files by the name that
 * announcementFile gives them, the same function that names them when they are written.
 */
#include "content/sound/route_sound.h"

#include <cmath>

#include "content/kit/bundle.h"
#include "content/kit/template_node.h"
#include "content/routes/plan/track_plan.h"
#include "content/sound/sound_jobs.h"
#include "content/sound/stock_sound.h"

namespace velmora {
namespace {

/// A zone's box follows the line in pieces no longer than this, so that curves stay inside.
constexpr float kLongestPiece = 24;
/// Across both tracks, and from below the wheels to above the roofs.
constexpr Vec3 kZoneSize{12, 12, 1};
// The boxes are centred at -3 + 12 / 2 = 3 above the line and so reach from -3 to 9.
constexpr float kZoneFloor = -3;
constexpr float kSpeakerHeight = 4;

// The result is both the zone's node name and its soundType, so a changed string alters both. Null
// means that the feature gets no zone.
const char* zoneOf(FeatureKind kind) {
    switch (kind) {
        case FeatureKind::river:
        case FeatureKind::viaduct: return "Bridge";
        case FeatureKind::tunnel: return "Tunnel";
        default: return nullptr;
    }
}

void addZones(const TrackPlan& plan, TemplateNode& parent, const std::string& cube) {
    TemplateNode& zones = parent.addChild("SoundZones");
    for (const LegPlan& leg : plan.legs) {
        const Alignment& line = plan.lines[leg.line].alignment;
        for (const FeatureDescription& feature : leg.description.features) {
            const char* kind = zoneOf(feature.kind);
            if (kind == nullptr) continue;
            for (const Piece& piece : piecesAlong(line, leg.stretchOf(feature), kLongestPiece)) {
                // The cube's depth of 1 is replaced by the piece's own length, and the heading
                // turns it along the line. The renderer is switched off, so the mesh gives the
                // zone its shape without being drawn.
                zones.addChild(kind)
                    .place(piece.pose.position + kUp * (kZoneFloor + kZoneSize.y / 2),
                           angleAxis(piece.pose.heading, kUp))
                    .scale({kZoneSize.x, kZoneSize.y, piece.length})
                    .add("MeshRenderer", {{"mesh", cube}, {"enabled", false}})
                    .add("SoundObjectData", {{"soundType", kind}});
            }
        }
    }
}

void addSpeakers(const TrackPlan& plan, TemplateNode& parent) {
    TemplateNode& speakers = parent.addChild("Announcers");
    for (const StationPlan& station : plan.stations) {
        const Vec3 middle = plan.lines[station.line].alignment.pointAt(station.chainage, 0);
        TemplateNode& speaker =
            speakers.addChild(station.description.name).place(middle + kUp * kSpeakerHeight);
        speaker.add("AudioSource", {{"clip", "builtin:" + announcementFile(station.description.id)},
                                    {"volume", 0.85f},
                                    {"min_distance", 25},
                                    {"max_distance", 110}});
        // The station's sound component lists the very node that it sits on, which holds the audio
        // source.
        speaker.add("AmbientStationSound", {{"anouncement", JsonList{speaker.reference()}}});
    }
}

}  // namespace

void addRouteSound(const TrackPlan& plan, TemplateNode& parent, Bundle& bundle) {
    // A cube of side 1, so that a zone's scale is also its size.
    MeshBuilder cube;
    cube.box(Vec3(0), Vec3(1), Color::hex(0xFFFFFF));
    addZones(plan, parent, bundle.addMesh(plan.route.folder() + "sound_zone", cube));
    addSpeakers(plan, parent);
}

}  // namespace velmora
