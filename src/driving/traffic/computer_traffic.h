#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "network/assembly/train_manager.h"
#include "platform/scene/component.h"

namespace velmora {

/// Puts the computer-driven trains of a drive on the track. It lives on the `Game` object.
class ComputerTraffic : public Component {
public:
    /// A train to put into service, and what the waiting player is told about it.
    struct Service {
        TrainModels models;
        int engine_id = 0;
        std::string engine_name;
    };

    /// Tries one or two trains at each marked station of the trip's route, drawn from the stock
    /// that the player has, and then sets `Game::isInitialised`. Start it once the player's train
    /// stands.
    Routine SpawnEnemy();

    /// One attempt, which comes to nothing when the station has no free platform or the train
    /// would clog its first stop. Attempts must not overlap.
    Routine spawnAt(int station_id, Service service);

private:
    std::string drawName();

    /// The names not given yet.
    std::vector<std::string_view> alltrainName;
    int row = 0;
    Ref<Object> returned_point;
};

}  // namespace velmora
