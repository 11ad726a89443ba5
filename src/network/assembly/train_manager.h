#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

class TrackItem;
class TrainController;

/// The templates that a train is made of. Assembly copies them and leaves them as they are.
struct TrainModels {
    /// The children "EngineModel" and "EnginePower" of a locomotive's package.
    Ref<Object> engine_model;
    Ref<Object> engine_power;
    /// The child "Coach" of a coach set's package; needed for a locomotive alone too.
    Ref<Object> coach_model;
    /// Put on every car that has a "LoadPoint"; may be absent.
    Ref<Object> payload;

    bool complete() const { return engine_model && engine_power && coach_model; }
};

/// What to build, and where.
struct TrainOrder {
    Ref<TrackItem> platform;
    /// An empty object. It gets the locomotive's body, the head, the locomotive's rear point, and
    /// then each car's body and rear point.
    Ref<Object> parent;
    TrainModels models;
    int no_of_compartments = 0;
    bool isDoubleEngine = false;
    bool isEngineOnly = false;
    /// Such a train does without cab, interiors and camera angles.
    bool isComputerDriven = false;
};

/// Builds trains at platforms and turns standing ones. A drive has one, from the resource
/// "TrainManager".
class TrainManager : public Component {
public:
    /// Hands over the head's object, a frame after the order.
    Event<Ref<Object>> EnginePointReturnEvent;

    /// Starts an assembly. False, and nothing is built, when the order lacks the platform or a
    /// model.
    [[nodiscard]] bool corvaneTrainGeneratingOnepoint(const TrainOrder& order);

    /// Moves the locomotive of a train that stands on one spline to its other end. The cars keep
    /// their order and the train its stretch of track.
    void SwappingTrainOnepoint(TrainController& train);

private:
    Routine announce(Ref<Object> head);
};

}  // namespace velmora
