#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class CityClass;
struct StationDetails;

/// The drive scene starts with this alone. It raises the route, its network and the scene's
/// bootstrap, and then keeps the scenery of one leg at a time standing.
class LoadRouteAssets : public Component {
public:
    /// The highest detail level that is built.
    static inline int timeindex = 0;
    /// A set-up screen was opened since the trip's choices were last reported.
    static inline bool isAnalytics = false;

    /// Builds the leg between two stations, by id, and takes down what lies behind. `isChange`
    /// marks the first load of the scene.
    void InstantiateObject(int statingIndex, int endingIndex, bool isChange);

private:
    /// The built scenery of one station.
    struct RouteObject {
        Ref<Object> routeObjectData;
        int id = 0;
    };

    void Start() override;
    Routine openRoute();
    void InstantiateAbsentChapter();
    void startFirstLeg(Ref<Object> route);
    Routine streamLeg(int from, int to, bool first_load);
    Routine raiseRoute();
    Routine removeAllBut(int station_id);
    Routine buildBlock(Ref<CityClass> station, StationDetails block);
    static void handOverToPlayer();

    Ref<Object> routeAssets;
    std::vector<RouteObject> routeObject;
};

}  // namespace velmora
