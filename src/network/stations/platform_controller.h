#pragma once

#include <vector>

#include "network/network_types.h"
#include "platform/scene/component.h"

namespace velmora {

class TrackItem;
class TrainController;

/// A stopping point for trains of one direction, and the stations that they can reach from it. A
/// platform track has two, one for each direction, with the same ids.
class PlatformController : public Component {
public:
    Direction direction = Direction::forward;
    PlatformType platformType = PlatformType::both;
    int station_id = 0;
    int platform_id = 0;
    PlatFormPosition platformPosition = PlatFormPosition::right;

    VELMORA_FIELDS(PlatformController, direction, platformType, station_id, platform_id,
                   platformPosition);

    /// The platforms that a train leaving this one can reach first.
    std::vector<Ref<PlatformController>> possible_targets;
    /// Every station along the chain of `possible_targets`, once.
    std::vector<int> possible_targets_ids;
    /// `possible_targets` is known.
    bool IsPossible = false;

    Ref<TrackItem> item() const;
    bool leadsTo(int station) const;
    bool serves(PlatformType traffic) const {
        return platformType == PlatformType::both || platformType == traffic;
    }
    /// A train other than `except` right beside this platform's item, on either side.
    Ref<TrainController> trainStanding(Ref<TrainController> except = {}) const;

    /// Fills `possible_targets_ids`, once every platform `IsPossible`.
    void calculatePossibleTargets();

protected:
    void Start() override;

private:
    Routine findTargets();
    void addTargetsOf(const PlatformController& platform,
                      std::vector<const PlatformController*>& expanded);
};

}  // namespace velmora
