#pragma once

#include "network/computer/itinerary.h"
#include "platform/scene/component.h"

namespace velmora {

class AITrainManager;
class PlatformController;
class TrainController;

/// The stages from one stop of a computer-driven train to the next, in order.
enum class StationState {
    reached_station,
    no_deadlock,
    target_assigned,
    path_found,
    signal_free,
    cruising
};

/// Decides where a computer-driven train goes and when it leaves. It calls at every station of its
/// itinerary and then plans one back. It lives on the head, beside the `AITrainManager`.
class AITrainAssistant : public Component {
public:
    StationState stationState = StationState::target_assigned;
    /// The stops still to make; the first is the current target.
    Itinerary stopInfos;

    /// Sends the new train from `platform`, which leads to the first of `stops`, on its way.
    void Init(PlatformController& platform, Itinerary stops);
    /// Where the train stands or last stood.
    int currentStation() const;
    /// Called by the driver when the train stands at its target.
    void reachedStation();

private:
    Routine ReRouteNew();
    /// Turns the train if need be, and gives up the old path. False when no item of the train's
    /// platform track leads to the next stop.
    bool prepareLeg();
    void assignTarget();
    void turnBack();
    Routine DepartStateHandler();
    bool signalIsClear() const;

    Ref<TrainController> trainController;
    Ref<AITrainManager> aitrainmanager;
    Ref<PlatformController> currentPlatform;
};

}  // namespace velmora
