/*
 * Picks the engine, coach, stations, weather and time of a scenario from the permits the player
 * holds. Each choice follows the same path: gather candidate permits, drop the unsuitable ones,
 * order them by novelty, take one and adjust the novelty of the list. For a trip,
 * `PossibilityRoute` finds the starts and flags the usable cities, `Traverse` walks the map over
 * those flags to collect destinations, and `RouteSelection` turns the pair into `stationid`.
 * `PermitId` is scratch space shared by these steps, so its content lasts only until the next
 * choice.
 */
#include "progression/career/career_level_generation.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/route_map/city_class.h"
#include "core/route_map/route_info.h"
#include "platform/base/random.h"
#include "progression/agendas/exchange_order.h"
#include "progression/permits/permit_controller.h"

namespace velmora {

namespace {

constexpr int kNoveltyStep = 3;
constexpr int kNone = -1;

PermitController& permits() {
    return *MainController::permitController;
}

const AllAssetManager& catalogue() {
    return *MainController::allAssetManager;
}

// The permit must have content, since `front` on an empty list is undefined; callers run
// `RemoveUnwantedData` first.
int firstContent(const Ref<Permit>& permit) {
    return permit->assetBundleId.front();
}

/// Where a walk through the map gives up, should downloaded data join two junctions.
std::size_t deepestWalk() {
    // A map of 30 cities allows a depth of 60.
    return catalogue().routeMap().cities.size() * 2;
}

// Walks depth first in both directions. `toRoutes` doubles as the record of visited stations, but
// junctions are not entered in it, so only the depth limit ends a loop made of junctions.
void walkOn(CareerLevelGeneration& generation, Ref<CityClass> root, std::size_t depth) {
    if (depth > deepestWalk()) return;
    std::vector<CareerLevelGeneration::Stations::value_type> neighbours;
    for (const auto* connections : {&root->next_cities, &root->previous_cities}) {
        for (const CityConnectionData& connection : *connections) {
            neighbours.push_back(connection.Cities);
        }
    }
    auto& found = generation.toRoutes;
    for (const Ref<CityClass>& next : neighbours) {
        // The size is tested before adding, so a limit of 1 lets two stations in. One of them may
        // be the start itself, met again from its neighbour, which `RouteSelection` removes
        // afterwards.
        const bool fresh = std::ranges::find(found, next) == found.end();
        if (fresh && next->isPermit && next->isAvailable &&
            found.size() <= static_cast<std::size_t>(generation.inBetweenStop)) {
            if (!next->isJunction()) found.push_back(next);
            walkOn(generation, next, depth + 1);
        } else if (next->isJunction()) {
            // `PossibilityRoute` leaves junctions unflagged, so they are passed through here
            // without being collected, even once the station limit is reached.
            walkOn(generation, next, depth + 1);
        }
    }
}

}  // namespace

// Takes the widest owned stop limit, and 1 when there is none: owned ranges of 3 and 5 give 5.
void CareerLevelGeneration::GetStationCount() {
    inBetweenStop = 1;
    for (const Ref<Permit>& permit : permits().getPermitsByCategory(PermitCategory::Driving)) {
        // A cast to a reference throws on a mismatch, so the driving category must hold nothing
        // but `DrivingPermit` objects.
        const auto& driving = dynamic_cast<const DrivingPermit&>(*permit);
        if (driving.type == DrivingPermitType::StopLimit && driving.owned() &&
            driving.range > static_cast<float>(inBetweenStop)) {
            inBetweenStop = static_cast<int>(driving.range);
        }
    }
}

// Leaves its results in `fromRoutes`, `PermitId` and the flags of the map's cities. Without
// `isCount` it also changes novelty, so calling it again is not neutral.
void CareerLevelGeneration::PossibilityRoute(bool isCount) {
    PermitId.clear();
    fromRoutes.clear();
    cityId.clear();
    for (const Ref<Permit>& permit :
         permits().GetAvailablePermitsByCategory(PermitCategory::Location)) {
        cityId.push_back(dynamic_cast<const LocationPermit&>(*permit).cityId);
    }
    for (const Ref<CityClass>& city : catalogue().routeMap().cities) {
        // The flags live on the shared map, so they are cleared for each city before being granted
        // anew; otherwise an earlier pass would leak into `Traverse`.
        city->isAvailable = city->isPermit = false;
        if (city->isJunction() || std::ranges::find(cityId, city->stationid) == cityId.end())
            continue;
        city->isAvailable = city->isPermit = true;
        if (isCount) ++possibiltyRoute;
        fromRoutes.push_back(city);
        if (const Ref<Permit> permit = permits().GetPermit(city->permitId)) {
            PermitId.push_back(permit);
        }
    }
    if (isCount) return;

    RemoveUnwantedData(PermitId);
    PercentageOfUsage(PermitId);
    // Rebuilt from the ordered permits, which also drops cities whose permit is absent or has no
    // content.
    fromRoutes = RouteOrderData(PermitId);
    // The first permit in the order is raised here, before the start station is drawn at random.
    if (!PermitId.empty())
        NovaltyIncreases_Decrease(PermitId, PermitId.front()->permitId, kNoveltyStep);

    const auto& scenarios = MainController::simulationData.simulations;
    // Filtering needs more starts than scenarios, so it cannot empty a list of distinct stations:
    // with 4 scenarios and 6 starts, at least 2 remain.
    if (scenarios.size() < fromRoutes.size()) {
        std::erase_if(fromRoutes, [&](const Ref<CityClass>& city) {
            return std::ranges::any_of(scenarios, [&](const auto& scenario) {
                return !scenario->stationIDs.empty() &&
                       scenario->stationIDs.front() == city->stationid;
            });
        });
    }
}

bool CareerLevelGeneration::FromRoutesListAdded() {
    PossibilityRoute(false);
    if (fromRoutes.empty()) return false;
    // The upper bound is excluded, which keeps the index valid; an empty list has already been
    // turned away.
    return RouteSelection(static_cast<std::size_t>(random::range(0, int(fromRoutes.size()))), 1);
}

// Runs in two passes. With `type` 1, `index` points into `fromRoutes` and a destination is drawn;
// the method then calls itself with `type` 0, where `index` points into `toRoutes` and the
// stations are listed.
bool CareerLevelGeneration::RouteSelection(std::size_t index, int type) {
    if (type == 1) {
        fromObject = fromRoutes.at(index);
        toObject = nullptr;
        toRoutes.clear();
        Traverse(fromObject);
        // The walk can come back to the start, which must not be its own destination.
        std::erase(toRoutes, fromObject);
        Permits destinations;
        for (const Ref<CityClass>& city : toRoutes) {
            if (const Ref<Permit> permit = permits().GetPermit(city->permitId)) {
                destinations.push_back(permit);
            }
        }
        RemoveUnwantedData(destinations);
        PercentageOfUsage(destinations);
        toRoutes = RouteOrderData(destinations);
        if (toRoutes.empty()) return false;
        const auto chosen = static_cast<std::size_t>(random::range(0, int(toRoutes.size())));
        // The permit id comes from the chosen city, since `RouteOrderData` can skip permits and
        // the two lists need not share indices.
        NovaltyIncreases_Decrease(destinations, toRoutes[chosen]->permitId, kNoveltyStep);
        return RouteSelection(chosen, 0);
    }
    toObject = toRoutes.at(index);
    stationid.clear();
    // Backward travel is tried only when there is no forward path. Just the first path found is
    // used, and its junctions are left out of the stations.
    for (const bool forward : {true, false}) {
        const auto paths = AllAssetManager::TraverseTravelCity(fromObject, toObject, forward);
        if (paths.empty()) continue;
        for (const Ref<CityClass>& city : paths.front().cities) {
            if (!city->isJunction()) stationid.push_back(city->stationid);
        }
        return stationid.size() >= 2;
    }
    return false;
}

void CareerLevelGeneration::Traverse(Ref<CityClass> root) {
    walkOn(*this, root, 0);
}

// Needs at least two stations, as `at` throws otherwise. If the first lies on routes 3 and 5 and
// the second only on 5, the result is 5.
int CareerLevelGeneration::FetchRouteIdFromFromRoute(const std::vector<int>& stations) {
    const Ref<CityClass> from = catalogue().GetCityClassFromID(stations.at(0));
    const Ref<CityClass> to = catalogue().GetCityClassFromID(stations.at(1));
    for (const int route : from->route_id) {
        if (to->liesOn(route)) return route;
    }
    return 0;
}

// Filters come before the ordering, so the front is the least novel permit of the right kind that
// has content. Raising its novelty does not reorder the list, so the front is still the chosen one
// on return.
int CareerLevelGeneration::leastNovelLoco(Engine_type kind) {
    PermitId = permits().GetAvailablePermitsByCategory(PermitCategory::Loco);
    RemoveUnwatedLoco(PermitId, kind);
    RemoveUnwantedData(PermitId);
    if (PermitId.empty()) return kNone;
    PercentageOfUsage(PermitId);
    NovaltyIncreases_Decrease(PermitId, PermitId.front()->permitId, kNoveltyStep);
    return firstContent(PermitId.front());
}

int CareerLevelGeneration::EngineSelectionAutoMatic() {
    return leastNovelLoco(Engine_type::engine);
}

int CareerLevelGeneration::CoachSelectionAutoMatic() {
    return leastNovelLoco(Engine_type::coach);
}

// Leaves the ordered candidates in `PermitId`; an empty list tells the callers that there is no
// choice.
void CareerLevelGeneration::conditionCandidates(ConditionType kind) {
    PermitId = permits().GetAvailablePermitsByCategory(PermitCategory::Driving);
    RemoveUnwantedCondition(kind);
    RemoveUnwantedData(PermitId);
    if (PermitId.empty()) return;
    PercentageOfUsage(PermitId);
    NovaltyIncreases_Decrease(PermitId, PermitId.front()->permitId, kNoveltyStep);
}

int CareerLevelGeneration::WeatherData() {
    conditionCandidates(ConditionType::Weather);
    return PermitId.empty() ? kNone : firstContent(PermitId.front());
}

int CareerLevelGeneration::TimeData() {
    conditionCandidates(ConditionType::Time);
    if (PermitId.empty()) return kNone;
    // Any candidate may be drawn here, although the front one was raised in `conditionCandidates`.
    return firstContent(
        PermitId.at(static_cast<std::size_t>(random::range(0, int(PermitId.size())))));
}

void CareerLevelGeneration::RemoveUnwatedLoco(Permits& permits, Engine_type kind) {
    std::erase_if(permits, [kind](const Ref<Permit>& permit) {
        // A pointer cast gives null for another permit class, so such permits are dropped instead
        // of throwing.
        const auto* loco = dynamic_cast<const LocoPermit*>(&*permit);
        return !loco || loco->enginetype != kind;
    });
}

void CareerLevelGeneration::RemoveUnwantedCondition(ConditionType kind) {
    std::erase_if(PermitId, [kind](const Ref<Permit>& permit) {
        const auto* driving = dynamic_cast<const DrivingPermit*>(&*permit);
        return !driving || driving->condition != kind;
    });
}

void CareerLevelGeneration::RemoveUnwantedData(Permits& permits) {
    std::erase_if(permits, [](const Ref<Permit>& permit) { return permit->assetBundleId.empty(); });
}

void CareerLevelGeneration::PercentageOfUsage(Permits& permits) {
    exchangeOrder(permits, [](const Ref<Permit>& permit) { return permit->novelty; });
}

// The order of the permits is kept, but those without a city on the map are skipped, so the result
// can be shorter. Each permit must be a `LocationPermit`, or the cast throws.
CareerLevelGeneration::Stations CareerLevelGeneration::RouteOrderData(const Permits& permits) {
    Stations stations;
    for (const Ref<Permit>& permit : permits) {
        const auto& location = dynamic_cast<const LocationPermit&>(*permit);
        if (const Ref<CityClass> city = catalogue().GetCityClassFromID(location.cityId)) {
            stations.push_back(city);
        }
    }
    return stations;
}

void CareerLevelGeneration::NovaltyIncreases_Decrease(const Permits& permits, int permit_id,
                                                      int increment) {
    // The list is constant but the permits it refers to are not, so the change shows wherever they
    // are shared.
    for (const Ref<Permit>& permit : permits) {
        int& novelty = permit->novelty;
        if (permit->permitId == permit_id) {
            // With an increment of 3, a chosen permit at 4 goes to 7, or to the limit if that is
            // lower.
            if (novelty < Permit::novaltyLimit) novelty += increment;
            novelty = std::min(novelty, Permit::novaltyLimit);
        } else {
            // The others fall by one and stop at 1: 4 becomes 3, while 1 and 0 stay as they are.
            if (novelty >= 2) --novelty;
            novelty = std::max(novelty, 0);
        }
    }
}

}  // namespace velmora
