#include "core/saves/player_data.h"

#include <algorithm>
#include <cmath>

#include "core/app/main_controller.h"
#include "core/saves/save_text_file.h"

namespace velmora {

void PlayerData::SerializedPlayerData() {
    SaveTextFile::SaveData(SaveGameEnum::PlayerData, MainController::playerdata);
}

bool PlayerData::DeSerializedPlayerData() {
    return SaveTextFile::LoadData(SaveGameEnum::PlayerData, MainController::playerdata);
}

void PlayerData::bringIntoRange() {
    // Far beyond what play reaches, and low enough that sums and products of them fit an int.
    constexpr int kHighestLevel = 100'000;
    constexpr float kRichestTrip = 1'000'000;

    driverLevel = std::clamp(driverLevel, 1, kHighestLevel);
    for (int* amount : {&availableCredits, &availableGems, &playerXp})
        *amount = std::max(*amount, 0);
    std::erase_if(creditsData, [](float coins) { return !(coins >= 0 && coins <= kRichestTrip); });
}

}  // namespace velmora
