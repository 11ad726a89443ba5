#pragma once

#include <array>

#include "core/packages/asset_bundle_class.h"
#include "core/route_map/route_info.h"
#include "core/trip/game_data.h"
#include "platform/scene/object.h"

namespace velmora {

/// The content catalogue: everything that a trip can be made of, and what the station graph says
/// about trips. One lives for the whole run, as `MainController::allAssetManager`.
class AllAssetManager : public Component {
public:
    using Stations = std::vector<Ref<CityClass>>;

    /// Its children describe the packages of the info objects.
    Ref<Object> gameInfo;
    /// By `AssetBundleType`; each has one child for each package of that kind.
    std::array<Ref<Object>, static_cast<std::size_t>(AssetBundleType::none)> Infos;
    /// The content server's base links, each ending in a slash.
    std::vector<std::string> serverLinks;
    /// Whether the path last found by `GetInBetweenCityClass` starts forward.
    bool forward = true;

    /// Loads, or loads anew, each part from the package cache, or else from the built-in copy.
    Routine loadInfos();
    Object& info(AssetBundleType kind) const { return *Infos.at(static_cast<std::size_t>(kind)); }
    Routeinfo& routeMap() const;

    /// Absent when no package has that id.
    Ref<AssetBundleClass> GetAssetFromID(int id) const;
    /// That package's `EngineClass`, `CoachClass` or other record; absent when it has none.
    template <class Record>
    Ref<Record> recordOf(int package_id) const {
        const Ref<AssetBundleClass> package = GetAssetFromID(package_id);
        return package ? package->object().component<Record>() : nullptr;
    }

    // These delete cache files only; what is loaded stays.
    static void deleteIndividualAssets(AssetBundleClass& package);
    void deleteAllInfos();
    void deleteAllAssets();

    /// Absent when no node has that id.
    Ref<CityClass> GetCityClassFromID(int id) const;
    /// The stations of the routes in that package.
    Stations GetCityClassesFromAssetId(int id) const;
    /// With `is_spawn`, only those where computer-driven trains may start.
    Stations GetCityClassesFromRouteId(int route_id, bool is_spawn) const;

    /// Every path from `root` to `dest` that starts in that direction, both ends included.
    static std::vector<RouteInfoMenu> TraverseTravelCity(Ref<CityClass> root, Ref<CityClass> dest,
                                                         bool start_forward);
    /// The first path that starts forward, else backward; `from` alone when there is none.
    Stations GetInBetweenCityClass(int from, int to);

    /// Moves the trip's stop indexes on to the leg that starts at station `id`, searching from the
    /// current stop, and gives its end. Absent, with the indexes unchanged, after the last stop.
    static Ref<CityClass> GetNextCity(int id);
    /// The number of the trip's stops that are not skipped.
    static int GetAvailableCity();
    /// Marks where the route changes and where the train reverses. The other stops but the last
    /// become `none`, so skips are marked after this.
    void UpdateCityStateRotate(std::vector<StationListClass>& stops) const;
    /// The station that ends the run on one route from that stop on; -1 when it is off the route.
    static int getLastStationIDinRouteNew(const std::vector<StationListClass>& stops, int route_id,
                                          int start_index);
    /// Rebuilds the trip's timetable with the minutes of travel to each stop.
    static void TraverseTimeTravelCity();
    /// The length of the direct legs between those stations; a guess when there are none.
    static float TraverseTimeTravelCity(const Stations& stations);

private:
    using Check = std::function<bool(Object& loaded)>;

    Routine loadPart(Ref<AssetBundleClass> package, std::string built_in, Check is_whole,
                     Ref<Object>* slot);
};

}  // namespace velmora
