#pragma once

#include <string_view>
#include <vector>

#include "content/routes/plan/route_description.h"
#include "network/assembly/train_manager.h"
#include "platform/scene/engine.h"

namespace velmora {
class ComputerTraffic;
class TrackManager;
}  // namespace velmora

namespace velmora::test {

/// A route's network with its station graph, running in a scene that has no scenery, no catalogue
/// and no player. Its trains are bare couplings.
class Railway {
public:
    /// Runs frames until every platform knows its targets.
    Railway(Engine& running_engine, const RouteDescription& route);

    /// A route of `content/routes/`, such as "lowland".
    static RouteDescription shippedRoute(std::string_view key);
    /// A straight line of stations with the ids 1, 2 and so on.
    static RouteDescription line(int stations, int platforms = 4);

    TrackManager& network() const;
    /// Builds a train and runs the frames in which it joins the network.
    TrainController& build(TrainOrder order);
    /// Spawns at one station after the other until so many trains are in service.
    void addComputerTrains(int count);
    /// Lets the trains plan.
    void open();

    /// A locomotive and one kind of coach.
    TrainModels stock;

private:
    Engine& engine;
    std::vector<int> station_ids;
    Ref<ComputerTraffic> traffic;
};

}  // namespace velmora::test
