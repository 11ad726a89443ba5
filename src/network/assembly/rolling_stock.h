#pragma once

#include <vector>

#include "network/network_types.h"
#include "platform/scene/component.h"

namespace velmora {

/// The measures of a locomotive or car, on its template.
class TrainLength : public Component {
public:
    /// From coupling to coupling.
    float length = 0;
    CoachModel CoachType = CoachModel::Passenger;
    float weight = 0;

    VELMORA_FIELDS(TrainLength, length, CoachType, weight);
};

/// On a coach set's template, whose children are its kinds of car.
class TrainConfigurationData : public Component {
public:
    /// For each child, its share of a train in per cent. A share of 1 means exactly one car.
    std::vector<int> percentage;
    TrainType typeTrain = TrainType::passenger;

    VELMORA_FIELDS(TrainConfigurationData, percentage, typeTrain);

    /// How many cars of each kind make a train of `cars`. No minor kind is left out, so a short
    /// train can come out longer than asked for.
    std::vector<int> carCounts(int cars) const;
};

/// Marks a car body and gathers the data components of its object.
class CompartmentData : public Component {
public:
    Ref<TrainLength> lengthData;

protected:
    void Awake() override;
};

/// On the head of a built train.
class TrainData : public Component {
public:
    /// The car bodies in train order, the locomotive first.
    std::vector<Ref<CompartmentData>> TrainPattern;
};

}  // namespace velmora
