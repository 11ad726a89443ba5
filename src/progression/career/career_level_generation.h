#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "progression/permits/permit_types.h"

namespace velmora {

class CityClass;
class Permit;

/// Chooses the parts of a career scenario among what the player owns, the least novel first,
/// and makes each choice more novel. One lives on the career screen.
class CareerLevelGeneration : public Component {
public:
    using Permits = std::vector<Ref<Permit>>;
    using Stations = std::vector<Ref<CityClass>>;

    /// The candidates of the current choice.
    Permits PermitId;
    Ref<CityClass> fromObject;
    Ref<CityClass> toObject;
    Stations fromRoutes;
    Stations toRoutes;
    /// The stations of the owned location permits whose content is on the device.
    std::vector<int> cityId;
    /// The stations of the chosen trip, from the start to the destination.
    std::vector<int> stationid;
    int possibiltyRoute = 0;
    /// How many stations the search for a destination may collect, from the stop-limit permits.
    int inBetweenStop = 0;

    void GetStationCount();
    /// Finds the start stations; unless only counting, orders them by novelty and leaves out
    /// those that start other scenarios while there are enough.
    void PossibilityRoute(bool isCount);
    /// Picks a start station and a destination and the stations between them. False when there
    /// is no trip to make.
    bool FromRoutesListAdded();
    bool RouteSelection(std::size_t index, int type);
    /// Collects the destinations reachable through owned stations and junctions.
    void Traverse(Ref<CityClass> root);
    /// The route shared by the first two stations, 0 when none.
    static int FetchRouteIdFromFromRoute(const std::vector<int>& stations);

    // The first content id of the least novel owned candidate; -1 when there is none.
    int EngineSelectionAutoMatic();
    int CoachSelectionAutoMatic();
    int WeatherData();
    /// Of a random candidate; the least novel is still the one made more novel.
    int TimeData();

    static void RemoveUnwatedLoco(Permits& permits, Engine_type kind);
    void RemoveUnwantedCondition(ConditionType kind);
    static void RemoveUnwantedData(Permits& permits);
    /// Orders by novelty, the least novel first.
    static void PercentageOfUsage(Permits& permits);
    static Stations RouteOrderData(const Permits& permits);
    /// Makes the chosen permit more novel by `increment` and the others of the list less so.
    static void NovaltyIncreases_Decrease(const Permits& permits, int permit_id, int increment);

private:
    int leastNovelLoco(Engine_type kind);
    void conditionCandidates(ConditionType kind);
};

}  // namespace velmora
