#pragma once

#include "network/assembly/train_manager.h"
#include "platform/scene/routine.h"

namespace velmora {

/// The packages of a train, by id.
struct TrainPackages {
    int engine_id = 0;
    int coach_id = 0;
    /// 0 for none.
    int payload_id = 0;
};

/// Fills `models`, which must outlive the routine, from built-in or cached packages. The templates
/// of a package that cannot be loaded stay absent.
Routine loadTrainModels(TrainPackages packages, TrainModels* models);

}  // namespace velmora
