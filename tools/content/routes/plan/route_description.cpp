/*
 * Reads route files into plain structures and rejects what does not fit. Each reader first limits
 * the keys that an entry may have, then reads values against ranges and fills in the usual ones,
 * going down from route to stations, legs and features. Every structure that has a `source` keeps
 * its entry there, so that the later planning steps can report a problem at the place where it was
 * written. Once all files are read, readRoutes compares them with one another.
 */
#include "content/routes/plan/route_description.h"

#include <fmt/format.h>

#include <array>

#include "content/frame/source_files.h"

namespace velmora {

namespace {

// A word that a description may use, paired with what it stands for; `choice` takes tables of
// these.
template <class Value>
using Named = std::pair<std::string_view, Value>;

constexpr std::array<Named<Landscape>, 3> kLandscapes{{
    {"lowland", Landscape::lowland},
    {"coast", Landscape::coast},
    {"mountain", Landscape::mountain},
}};

constexpr std::array<Named<Settlement>, 3> kSettlements{{
    {"village", Settlement::village},
    {"town", Settlement::town},
    {"city", Settlement::city},
}};

/// Each kind with the size and place that it has unless the description says otherwise.
const std::array<Named<FeatureDescription>, 11> kFeatures{{
    {"river", {.kind = FeatureKind::river, .length = 64}},
    {"viaduct", {.kind = FeatureKind::viaduct, .length = 160}},
    {"tunnel", {.kind = FeatureKind::tunnel, .length = 160}},
    {"underpass", {.kind = FeatureKind::underpass, .length = 8}},
    {"lake", {.kind = FeatureKind::lake, .length = 200, .beside = 70}},
    {"village", {.kind = FeatureKind::village, .length = 120, .beside = 30}},
    {"farm", {.kind = FeatureKind::farm, .length = 30, .beside = 35}},
    {"wind farm", {.kind = FeatureKind::wind_farm, .length = 240, .beside = 80}},
    {"factory", {.kind = FeatureKind::factory, .length = 70, .beside = 30}},
    {"castle", {.kind = FeatureKind::castle, .length = 40, .beside = 80}},
    {"lighthouse", {.kind = FeatureKind::lighthouse, .length = 20, .beside = -70}},
}};

// These bounds, in km/h, hold for the limits of legs, stations and features alike.
constexpr int kLowestLimit = 20;
constexpr int kHighestLimit = 300;
constexpr int kUsualLineLimit = 120;
constexpr int kUsualStationLimit = 80;
constexpr int kFewestPlatforms = 3;
constexpr int kMostPlatforms = 4;
constexpr float kLongestLeg = 5000;

// The usual value is returned as it stands, without being compared with the range.
template <class T>
T readWithin(const Description& entry, std::string_view key, T least, T most, T usual) {
    return entry.has(key) ? entry[key].within(least, most) : usual;
}

FeatureDescription readFeature(const Description& entry, float leg_length) {
    entry.allowOnly({"kind", "at", "length", "beside", "limit"});
    // Starts from a copy of the kind's table entry, so the lines below replace only what the
    // description states. A lake with a length of 300 and no `beside` is 300 long and lies 70 to
    // the right.
    FeatureDescription feature = entry["kind"].choice(kFeatures);
    feature.at = entry["at"].within(0.0f, leg_length);
    feature.length = readWithin(entry, "length", 8.0f, leg_length, feature.length);
    feature.beside = entry.get("beside", feature.beside);
    // Stays empty when absent, which the survey takes to mean that the feature leaves the leg's
    // limit alone.
    if (entry.has("limit")) feature.limit = entry["limit"].within(kLowestLimit, kHighestLimit);
    return feature;
}

// The length is only held between 0 and the longest leg here. Whether it leaves room for points
// and signals is settled in the survey, which knows what lies at both ends.
LegDescription readLeg(const Description& entry) {
    entry.allowOnly({"length", "limit", "bends", "climb", "relief", "woods", "shore", "features"});
    LegDescription leg{
        .source = entry,
        .length = entry["length"].within(0.0f, kLongestLeg),
        .limit = readWithin(entry, "limit", kLowestLimit, kHighestLimit, kUsualLineLimit),
        .bends = entry.list<float>("bends"),
        .climb = entry.get("climb", 0.0f),
        .relief = readWithin(entry, "relief", 0.0f, 150.0f, 12.0f),
        .woods = readWithin(entry, "woods", 0.0f, 1.0f, 0.15f),
        .shore = readWithin(entry, "shore", 15.0f, 500.0f, 80.0f),
    };
    // Read after the leg itself, because its length bounds each feature's place. One feature is
    // added for each entry, in file order, and checkStructures relies on that when it pairs the
    // two lists by index.
    for (const Description& feature : entry.itemsOf("features")) {
        leg.features.push_back(readFeature(feature, leg.length));
    }
    return leg;
}

StationDescription readStation(const Description& entry, bool starts_route) {
    entry.allowOnly({"name", "id", "platforms", "settlement", "limit", "leg"});
    // Ids start at 1, which keeps them apart from kJunctionId, the -1 that marks a junction in the
    // route map.
    StationDescription station{
        .source = entry,
        .name = entry.get<std::string>("name"),
        .id = entry["id"].within(1, 99),
        .platforms =
            readWithin(entry, "platforms", kFewestPlatforms, kMostPlatforms, kMostPlatforms),
        .settlement = entry["settlement"].choice(kSettlements),
        .limit = readWithin(entry, "limit", kLowestLimit, kHighestLimit, kUsualStationLimit),
    };
    // The leg belongs to the station that it leads to, so it is required everywhere but at the
    // start of a route.
    if (!starts_route) {
        station.leg = readLeg(entry["leg"]);
    } else if (entry.has("leg")) {
        entry["leg"].fail("no leg leads to the station that a route starts with");
    }
    return station;
}

// With `starts_route` set, the first station alone goes without a leg. The branches of a junction
// pass false, as their first stations are reached by a leg from the apex.
std::vector<StationDescription> readStations(const Description& list, bool starts_route) {
    std::vector<StationDescription> stations;
    for (const Description& entry : list.items()) {
        stations.push_back(readStation(entry, starts_route && stations.empty()));
    }
    if (stations.empty()) list.fail("expected at least one station");
    return stations;
}

JunctionDescription readJunction(const Description& entry) {
    entry.allowOnly({"name", "leg", "left", "right"});
    return {.name = entry.get<std::string>("name"),
            .leg = readLeg(entry["leg"]),
            .left = readStations(entry["left"], false),
            .right = readStations(entry["right"], false)};
}

}  // namespace

RouteDescription readRoute(const Description& file) {
    file.allowOnly({"key", "id", "name", "built_in", "landscape", "stations", "junction"});
    RouteDescription route{
        .source = file,
        .key = file.get<std::string>("key"),
        .id = file.get<int>("id"),
        .name = file.get<std::string>("name"),
        .built_in = file.get("built_in", false),
        .landscape = file["landscape"].choice(kLandscapes),
        .trunk = readStations(file["stations"], true),
    };
    // With a junction one trunk station is enough, since both branches bring at least one more.
    // Without one, a single station would leave a route with no leg.
    if (file.has("junction")) {
        route.junction = readJunction(file["junction"]);
    } else if (route.trunk.size() < 2) {
        file["stations"].fail("expected at least two stations");
    }
    return route;
}

std::vector<RouteDescription> readRoutes(const std::filesystem::path& content_folder) {
    std::vector<RouteDescription> routes;
    for (const auto& file : filesIn(content_folder / "routes", ".json")) {
        const RouteDescription& route = routes.emplace_back(readRoute(Description::load(file)));
        // A file coast.json must have the key "coast".
        if (route.key != file.stem()) route.source["key"].fail("expected the name of the file");
    }
    // After sorting, the ids must equal their positions, which catches gaps and duplicates in one
    // pass: 0, 2 fails at the second route, where 1 is expected, and 0, 1, 1 at the third, where 2
    // is.
    std::ranges::stable_sort(routes, {}, &RouteDescription::id);
    for (int expected = 0; const RouteDescription& route : routes) {
        if (route.id != expected) {
            route.source["id"].fail(fmt::format("expected {}: the ids count up from 0", expected));
        }
        ++expected;
    }
    return routes;
}

}  // namespace velmora
