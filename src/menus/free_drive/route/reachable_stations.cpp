/*
 * Decides where a trip can go from a station. `Walk` searches the graph depth first, passing
 * through junctions but collecting stations only, up to a limit that callers can take from
 * `stopLimit`. `usablePath` finds the actual way between two stations, and can come back empty
 * even for a station that the walk has found.
 */
#include "menus/free_drive/route/reachable_stations.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/route_map/city_class.h"
#include "menus/free_drive/drive_steps.h"
#include "progression/permits/permit_controller.h"

namespace velmora {

namespace {

using Stations = std::vector<Ref<CityClass>>;

bool isUsable(Ref<CityClass> station) {
    return accessToStation(*station) == NextFace::next;
}

struct Walk {
    Ref<CityClass> origin;
    int stop_limit;
    Stations found;
    /// Keeps neighbouring junctions from sending the walk back and forth.
    Stations junctions_entered;
    // These count for the whole walk, not for each branch. Which one rises depends on the kind of
    // connection that led to the station.
    int found_forward = 0;
    int found_backward = 0;

    void from(const CityClass& node) {
        follow(node.next_cities, found_forward);
        follow(node.previous_cities, found_backward);
    }

    // `count` is a reference, so stations added deeper down use up the same limit. With a limit of
    // 1, the counts 0 and 1 pass and a third station is refused.
    void follow(const std::vector<CityConnectionData>& connections, int& count) {
        for (const CityConnectionData& connection : connections) {
            const Ref<CityClass> node = connection.Cities;
            // A junction is passed without being counted. An unusable station is not entered, so
            // the walk gets no further through it.
            if (node->isJunction()) {
                if (std::ranges::count(junctions_entered, node) > 0) continue;
                junctions_entered.push_back(node);
                from(*node);
                // Taken off again, so that another branch may still pass through this junction.
                junctions_entered.pop_back();
            } else if (count <= stop_limit && node != origin &&
                       std::ranges::count(found, node) == 0 && isUsable(node)) {
                found.push_back(node);
                ++count;
                from(*node);
            }
        }
    }
};

}  // namespace

int stopLimit() {
    int limit = 1;
    for (const auto& permit :
         MainController::permitController->getPermitsByCategory(PermitCategory::Driving)) {
        const auto& driving = dynamic_cast<const DrivingPermit&>(*permit);
        if (driving.type == DrivingPermitType::StopLimit && driving.owned()) {
            // Permits do not add up: owned limits of 2 and 5 give 5.
            limit = std::max(limit, static_cast<int>(driving.range));
        }
    }
    return limit;
}

Stations reachableStations(Ref<CityClass> origin, int stop_limit) {
    Walk walk{.origin = origin, .stop_limit = stop_limit};
    if (isUsable(origin)) walk.from(*origin);
    return walk.found;
}

Stations usablePath(Ref<CityClass> from, Ref<CityClass> to) {
    // A backward path is used only when no forward one is usable throughout.
    for (const bool forward : {true, false}) {
        for (const RouteInfoMenu& path : AllAssetManager::TraverseTravelCity(from, to, forward)) {
            if (std::ranges::all_of(path.cities, isUsable)) return path.cities;
        }
    }
    return {};
}

}  // namespace velmora
