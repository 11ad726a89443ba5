#include "content/routes/platform_places.h"

#include <fmt/format.h>

#include "content/kit/noise.h"
#include "content/routes/scenery/models/platform_furniture.h"
#include "content/routes/scenery/railway/station_measures.h"
#include "presentation/cameras/angle_class.h"
#include "progression/permits/permit_ids.h"

// Places are given from the stopping point, as for a platform on the train's right: x is the
// distance from the track, y the height above the platform, and the train stands along -z.
namespace velmora {

using namespace measures;

namespace {

constexpr float kEyeHeight = 0.82f;
constexpr float kToMiddle = kPlatformMiddle - kRunningLine;
constexpr float kDownEscalator = 0.45f;

struct Viewpoint {
    const char* name;
    CameraPermitType kind;
    Vec3 place;
    float pitch;
    float heading;
};

constexpr std::array<Viewpoint, 4> kViewpoints{{
    {"Platform", CameraPermitType::Platform, {1.9f, kEyeHeight, 7.5f}, 0, 192},
    {"Passenger", CameraPermitType::Passenger, {2.15f, kEyeHeight, -36}, 0, -24},
    {"Counter",
     CameraPermitType::Counter,
     {kToMiddle + 0.55f, kEyeHeight, kKiosk + 4 - kStoppingPoint},
     0,
     208},
    {"Escalator",
     CameraPermitType::Escalator,
     {kToMiddle, kStairRise*(1 - kDownEscalator) + kEyeHeight,
      kFootbridgeHalfWidth + kStairRun* kDownEscalator - kStoppingPoint},
     16,
     -10},
}};

TemplateNode& addPlace(const NetworkNodes::Platform& platform, TemplateNode& parent,
                       std::string name, Vec3 place, Vec2 pitch_and_heading) {
    const float side = platform.track.side * platform.end;
    return parent.addChild(std::move(name))
        .place({side * place.x, kPlatformHeight + place.y, place.z},
               fromEuler({pitch_and_heading.x, side * pitch_and_heading.y, 0}));
}

void addViewpoints(const NetworkNodes::Platform& platform) {
    std::vector<std::string> angles;
    for (const auto& [name, kind, place, pitch, heading] : kViewpoints) {
        TemplateNode& node = addPlace(platform, *platform.holder, name, place, {pitch, heading});
        node.add("AngleClass", {{"category", CameraCategory::Station},
                                {"angle", kind},
                                {"Angle_id", permitIdOf(kind)}});
        angles.push_back(node.reference());
    }
    platform.holder->add("StationAngles", {{"Angle", angles}});
}

/// Between the safety line and the furniture, along the first few coaches; not beside the
/// locomotive, where the stop marker's view looks back along the train from close by.
void addStandingPlaces(const NetworkNodes::Platform& platform) {
    constexpr int kPlaces = 14;
    constexpr Stretch kBesideCoaches{-47, -13};
    Dice dice(fmt::format("{} {}", platform.station->description.name, platform.track.number));
    TemplateNode& group = platform.holder->addChild("Idle Positions");
    for (int i = 0; i < kPlaces; ++i) {
        const float along = (i + dice.between(0.1f, 0.9f)) / kPlaces;
        Vec3 place(dice.between(1.4f, 1.8f), 0,
                   lerp(kBesideCoaches.to, kBesideCoaches.from, along));
        // Nobody stands where a camera looks out from.
        for (const Viewpoint& view : kViewpoints) {
            constexpr float kRoom = 1.2f;
            const Vec2 apart(place.x - view.place.x, place.z - view.place.z);
            if (glm::length(apart) < kRoom) place.z += apart.y < 0 ? -kRoom : kRoom;
        }
        addPlace(platform, group, fmt::format("Place {}", i + 1), place,
                 {0, dice.between(-140, -50)});
    }
}

}  // namespace

void addPlatformPlaces(const NetworkNodes::Platform& platform) {
    addViewpoints(platform);
    addStandingPlaces(platform);
}

}  // namespace velmora
