#pragma once

#include "network/paths/train_path_finder.h"
#include "network/signals/signal_controller.h"
#include "network/stations/platform_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "network/trains/compartment_controller.h"
#include "network/trains/train_controller.h"
#include "platform/scene/object.h"
#include "support/engine_test.h"
#include "support/railway.h"

namespace velmora::test {

/// Drives its train at whatever speed the test sets, heeding nothing.
class Throttle : public Component {
public:
    float kmh = 0;
    /// Cleared for a train far from the camera.
    bool active = true;

private:
    void Update() override {
        TrainController& train = *object().component<TrainController>();
        train.setSpeed(kmh);
        train.MyUpdate(active);
    }
};

/// A railway with trains that the test drives by hand. On a line of four platforms, platform 2 lies
/// on the line towards lower station ids and platform 3 on the other.
class RailwayTest : public EngineTest {
protected:
    explicit RailwayTest(const RouteDescription& route = Railway::line(3), float fps = 30)
        : EngineTest(fps), railway(engine, route) {}

    /// A train that faces `towards`, with no target yet.
    TrainController& place(int station, int platform, int towards, int cars = 4) {
        TrainController& train =
            railway.build({.platform = network.getStation(station, towards, platform),
                           .no_of_compartments = cars,
                           .isEngineOnly = cars == 0});
        train.object().add<Throttle>();
        runFrames();
        return train;
    }

    /// Whether the train got a path.
    bool plan(TrainController& train, int target) {
        train.target_station = target;
        train.pathFinder->findAllPaths();
        runSeconds(3);
        return train.pathFinder->selected_path.has_value();
    }

    static void drive(TrainController& train, float kmh) {
        train.object().component<Throttle>()->kmh = kmh;
    }

    static PlatformController& destinationOf(const TrainController& train) {
        return *train.pathFinder->getNextStationItem()->platform();
    }

    static SignalState nextAspect(const TrainController& train) {
        return train.pathFinder->getNextSignalItem()->signal()->state();
    }

    Railway railway;
    TrackManager& network = railway.network();
};

}  // namespace velmora::test
