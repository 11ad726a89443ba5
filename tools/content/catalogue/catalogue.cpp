/*
 * Gathers the routes, the rolling stock and the permit lists into one catalogue of packages and
 * permits. The reader builds the map from the routes first and then adds each kind of entry in
 * turn. Conditions and stock add a permit and a package under the same id, while a route adds only
 * a package, which location permits refer to by id. Locations come after all else because each
 * looks for permits of stations listed before it, and a final check makes sure that no station was
 * left out.
 */
#include "content/catalogue/catalogue.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/catalogue/stock_description.h"
#include "core/catalogue/catalogue_paths.h"
#include "core/catalogue/content_records.h"
#include "progression/permits/permit_ids.h"

namespace velmora {
namespace {

constexpr int kFirstLocationPermit = 500;
using catalogue_paths::kFirstRoutePackage;
constexpr float kHoursInADay = 24;

// Level and price stay in the terms and are read from there on demand; the icon and the needs are
// copied out. The name comes separately because stock keeps its name outside its permit's
// description.
PermitEntry permitFrom(const Description& terms, PermitCategory category, int id,
                       std::string name) {
    return {terms,
            category,
            id,
            std::move(name),
            terms.get<std::string>("icon"),
            terms.list<std::string>("needs")};
}

PermitEntry namedPermit(const Description& entry, PermitCategory category, int id) {
    return permitFrom(entry, category, id, entry.get<std::string>("name"));
}

// The top speed goes in twice, as a number and as text, so 120 gives both 120 and "120 km/h".
JsonFields engineRecord(const StockDescription& locomotive) {
    const Description& file = locomotive.source;
    const auto traction = file["traction"].enumerator<EngineType>();
    const int top_speed = file.get<int>("top_speed");
    JsonList payloads;
    for (const Description& type : file.itemsOf("payloads")) {
        payloads.push_back(type.enumerator<PayloadPermitType>());
    }
    return {{"nameValue", locomotive.name}, {"jobType", file["job"].enumerator<JobType>()},
            {"engineType", traction},       {"pantoAvailable", traction == EngineType::electric},
            {"maxspeed", top_speed},        {"speedValue", fmt::format("{} km/h", top_speed)},
            {"payloadPermitType", payloads}};
}

JsonFields coachRecord(const StockDescription& coaches) {
    return {{"nameValue", coaches.name},
            {"coachType", coaches.source["type"].enumerator<CoachType>()},
            {"percentage", coaches.source["skipped_stops_percent"].within(0, 100)}};
}

/// Collects the entries of one catalogue.
class CatalogueReader {
public:
    explicit CatalogueReader(const ContentFolders& folders)
        : folders(folders), made{mapRoutes(readRoutes(folders.content()))} {}

    // Works once for each reader, since the result is moved out at the end.
    Catalogue read() {
        for (const Description& entry : permitList("features")) addFeature(entry);
        for (const Description& entry : permitList("cameras")) addCamera(entry);
        for (const Description& entry : permitList("weathers")) addWeather(entry);
        addTimes(permitList("times"));
        for (const Description& entry : permitList("stop_limits")) addStopLimit(entry);
        for (const StockDescription& stock : readStock(folders.content())) addStock(stock);
        for (const RouteDescription& route : made.map.routes) addRoute(route);
        for (const Description& entry : permitList("locations")) addLocation(entry);
        checkEveryStationHasAPermit();
        return std::move(made);
    }

private:
    std::vector<Description> permitList(const std::string& name) const {
        return Description::load(folders.content() / "permits" / (name + ".json")).items();
    }

    std::string pictureOr(const std::string& picture, const std::string& icon) const {
        return exists(folders.resources() / picture) ? picture : icon;
    }

    // The reference lasts only until the next add, which may move the vector's storage.
    PermitEntry& add(PermitEntry permit) { return made.permits.emplace_back(std::move(permit)); }

    void addFeature(const Description& entry) {
        const auto type = entry["type"].enumerator<FeaturePermitType>();
        add(namedPermit(entry, PermitCategory::Feature, permitIdOf(type))).details = {
            {"type", type}};
    }

    void addCamera(const Description& entry) {
        const auto type = entry["type"].enumerator<CameraPermitType>();
        PermitEntry& permit = add(namedPermit(entry, PermitCategory::Camera, permitIdOf(type)));
        permit.details = {{"type", type}, {"HUDIcon", permit.icon}};
    }

    // The permit and its package share one id and refer to each other by it. The caller's record
    // gains the type and the condition at its end. Through the returned reference a caller can add
    // further details, as long as it does so before the next permit is added.
    PermitEntry& addCondition(const Description& entry, ConditionType condition,
                              JsonFields record) {
        const auto type = entry["type"].enumerator<DrivingPermitType>();
        PermitEntry& permit =
            add(namedPermit(entry, PermitCategory::Driving, entry.get<int>("id")));
        permit.packages = {permit.id};
        permit.details = {{"type", type}, {"condition", condition}};
        record.insert(record.end(), {{"conditions", type}, {"conditionsType", condition}});
        made.packages.push_back({.kind = AssetBundleType::condition,
                                 .id = permit.id,
                                 .name = permit.name,
                                 .permit_id = permit.id,
                                 .thumbnail = permit.icon,
                                 .record = std::move(record)});
        return permit;
    }

    void addWeather(const Description& entry) {
        addCondition(entry, ConditionType::Weather, {{"conditionId", entry.get<int>("weather")}});
    }

    // Bands must be listed in order and cover the whole day, as each starts where the last one
    // ended. With ends of 6, 18 and 24 they run from 0 to 6, 6 to 18 and 18 to 24.
    void addTimes(const std::vector<Description>& bands) {
        float from = 0;
        for (const Description& band : bands) {
            const float until = band["until"].within(from, kHoursInADay);
            const auto hours = band.get<Vec2>("career_hours");
            // The career hours must start strictly after the band does but may end together with
            // it: in a band from 6 to 18, hours from 6 to 12 are refused and hours from 7 to 18
            // pass.
            if (hours.x <= from || hours.y > until) band["career_hours"].fail("leave the band");
            JsonFields& details =
                addCondition(band, ConditionType::Time,
                             {{"_startingRange", hours.x}, {"_endRange", hours.y}})
                    .details;
            details.insert(details.end(), {{"previousRange", from}, {"range", until}});
            from = until;
        }
        if (from != kHoursInADay) bands.at(bands.size() - 1)["until"].fail("must end the day");
    }

    // A stop limit is a driving permit that brings no package, so it does not go through
    // addCondition.
    void addStopLimit(const Description& entry) {
        add(namedPermit(entry, PermitCategory::Driving, entry.get<int>("id"))).details = {
            {"type", DrivingPermitType::StopLimit},
            {"range", entry.get<int>("stops")},
            {"previousRange", entry.get<int>("suggest_above_stations")}};
    }

    // Engines and coaches share the Loco category, and their details tell them apart. The permit
    // takes its id and name from the stock, and its terms from the "permit" part of the stock's
    // description.
    void addStock(const StockDescription& stock) {
        const bool is_payload = stock.kind == AssetBundleType::payLoad;
        const bool is_engine = stock.kind == AssetBundleType::engine;
        PermitEntry& permit = add(permitFrom(
            stock.source["permit"], is_payload ? PermitCategory::Payload : PermitCategory::Loco,
            stock.id, stock.name));
        // The package below takes its thumbnail from this icon, so the picture has to be settled
        // first.
        permit.icon = pictureOr(stock.picturePath(), permit.icon);
        permit.packages = {stock.id};
        JsonFields record;
        if (is_payload) {
            const auto type = stock.source["type"].enumerator<PayloadPermitType>();
            permit.details = {{"type", type}};
            record = {{"payloadpermitId", type}};
        } else {
            permit.details = {{"enginetype", is_engine ? Engine_type::engine : Engine_type::coach},
                              {"weight", stock.source.get<int>("weight")}};
            record = is_engine ? engineRecord(stock) : coachRecord(stock);
        }
        // The values go by position, in the order in which PackageEntry declares its fields. The
        // stock's id stands twice, for the package and for its permit.
        made.packages.push_back({stock.kind, stock.id, stock.name, stock.id, stock.templatePath(),
                                 stock.built_in ? "" : stock.serverLink(), permit.icon, record});
    }

    // The permit id stays 0, for a route has no permit of its own; location permits list it among
    // their packages.
    void addRoute(const RouteDescription& route) {
        made.packages.push_back({.kind = AssetBundleType::route,
                                 .id = kFirstRoutePackage + route.id,
                                 .name = route.name,
                                 .template_path = route.templatePath(),
                                 .server_link = route.built_in ? "" : route.serverLink(),
                                 .thumbnail = "route"});
    }

    bool hasPermit(const MapNode& station) const {
        return std::ranges::count(made.permits, locationPermitId(station.station_id),
                                  &PermitEntry::id);
    }

    /// The first station next to `node`, or beyond a junction there, that has its permit already.
    const MapNode* openedNeighbour(const MapNode& node) const {
        for (const auto* links : {&node.previous, &node.next}) {
            for (const MapLink& link : *links) {
                const MapNode* next = &made.map.nodes.at(link.node);
                // A junction has no permit to find, so the search goes on through it. It may come
                // back to the station where it began, which is passed over because its permit has
                // not been added yet.
                if (next->station_id == kJunctionId) next = openedNeighbour(*next);
                // Null means that nothing beyond the junction is open, and the next link is tried.
                if (next != nullptr && hasPermit(*next)) return next;
            }
        }
        return nullptr;
    }

    /// A station brings the package of the route by which the player reaches it.
    void addLocation(const Description& entry) {
        const int id = entry.get<int>("station");
        const auto station = std::ranges::find(made.map.nodes, id, &MapNode::station_id);
        if (station == made.map.nodes.end()) entry.fail("no route has that station");

        PermitEntry permit{entry, PermitCategory::Location, locationPermitId(id), station->name,
                           pictureOr(stationPicturePath(id), "place")};
        // A station owned from the start is not reached from anywhere, so it takes the first of
        // its routes.
        int route = station->route_ids.front();
        if (permit.level() > 0) {
            const MapNode* neighbour = openedNeighbour(*station);
            // This makes the order of the list matter: a station must come after at least one
            // neighbour, or the entry fails.
            if (neighbour == nullptr) entry.fail("none of its neighbours is listed before it");
            // The need is worked out from the map and not read from the entry, so reordering the
            // list can change which neighbour a station waits for.
            permit.needs = {neighbour->name};
            // Takes the first of the station's routes that the neighbour is on too, and the two
            // must share one. With routes 3 and 5 here and 5 and 7 there, the package is that of
            // route 5.
            route = *std::ranges::find_first_of(station->route_ids, neighbour->route_ids);
        }
        permit.packages = {kFirstRoutePackage + route};
        permit.details = {{"cityId", id}};
        add(std::move(permit));
    }

    void checkEveryStationHasAPermit() const {
        for (const MapNode& node : made.map.nodes) {
            // Junctions are exempt, being points on the map where nobody needs a permit to stop.
            if (node.station_id == kJunctionId || hasPermit(node)) continue;
            throw ContentError(fmt::format("content/permits/locations.json: {} ({}) is missing",
                                           node.name, node.station_id));
        }
    }

    const ContentFolders& folders;
    Catalogue made;
};

}  // namespace

// Both the permits and the city objects get their ids from here, so that they agree: station 12
// has permit 512.
int locationPermitId(int station_id) {
    return kFirstLocationPermit + station_id;
}

Catalogue Catalogue::read(const ContentFolders& folders) {
    return CatalogueReader(folders).read();
}

}  // namespace velmora
