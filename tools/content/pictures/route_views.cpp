#include "content/pictures/route_views.h"

#include <fmt/format.h>

#include "content/kit/studio.h"
#include "content/pictures/route_set.h"
#include "platform/graphics/quality.h"

namespace velmora {

namespace {

constexpr glm::ivec2 kSize{1280, 720};
constexpr float kDay = 11;
constexpr float kNight = 22.5f;
/// The levels of scenery that the game loads at the lowest and at the highest quality.
constexpr std::array<std::pair<int, int>, 2> kQualities{{{0, 0}, {3, 2}}};

/// Where the camera stands, on the line's centre at a chainage.
struct View {
    std::string name;
    int line;
    float chainage;
    Vec3 eye;
    Vec3 target;
};

/// As a driver on the right-hand track sees the line ahead.
constexpr Vec3 kDriverEye{1.15f, 2.1f, 0};
constexpr Vec3 kDriverTarget{1.15f, 1.4f, 100};
/// From above and beside the line, looking along it.
constexpr Vec3 kAerialEye{-24, 16, -40};
constexpr Vec3 kAerialTarget{0, 0, 60};

std::vector<View> viewsOf(const TrackPlan& plan) {
    std::vector<View> views;
    const auto both = [&](const std::string& name, int line, float chainage) {
        views.push_back({name + "-ahead", line, chainage, kDriverEye, kDriverTarget});
        views.push_back({name + "-above", line, chainage, kAerialEye, kAerialTarget});
    };
    for (const StationPlan& station : plan.stations) {
        both(fmt::format("station{}", station.description.id), station.line,
             station.chainage - 160);
    }
    for (const LegPlan& leg : plan.legs) {
        both(fmt::format("line{}", leg.to ? plan.stations.at(*leg.to).description.id : 0), leg.line,
             leg.open.middle());
        if (!leg.to) both("junction", leg.line, leg.extent.to - 120);
        // Named by the leg's far station as well, so that two of a kind on a route both stay.
        const int to = leg.to ? plan.stations.at(*leg.to).description.id : 0;
        for (const FeatureDescription& feature : leg.description.features) {
            const Stretch stretch = leg.stretchOf(feature);
            if (feature.kind == FeatureKind::tunnel) {
                both(fmt::format("tunnel{}", to), leg.line, stretch.from - 110);
            } else if (feature.kind == FeatureKind::river || feature.kind == FeatureKind::viaduct) {
                both(fmt::format("{}{}", feature.kind == FeatureKind::river ? "bridge" : "viaduct",
                                 to),
                     leg.line, stretch.from - 90);
            } else if (feature.kind == FeatureKind::underpass) {
                both(fmt::format("underpass{}", to), leg.line, stretch.middle() - 100);
            }
        }
    }
    return views;
}

}  // namespace

int photographRouteViews(const ContentFolders& folders, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    int count = 0;
    for (const RouteDescription& route : readRoutes(folders.content())) {
        const TrackPlan plan = planTrack(route);
        for (const auto& [level, most_detail] : kQualities) {
            Studio studio(kSize, 1);
            quality::setLevel(level);
            quality::setShadows(level >= 2);
            RouteSet set(plan, folders, most_detail);
            for (const View& view : viewsOf(plan)) {
                for (const float hour : {kDay, kNight}) {
                    set.aim(plan.lines.at(view.line).alignment.poseAt(view.chainage), view.eye,
                            view.target, 55);
                    set.setHour(hour);
                    studio.photograph().savePng(
                        folder / fmt::format("{}-{}-{}-q{}.png", route.key, view.name,
                                             hour == kDay ? "day" : "night", level));
                    ++count;
                }
            }
        }
    }
    return count;
}

}  // namespace velmora
