#include "core/saves/player_data.h"

#include <algorithm>
#include <cmath>

#include "core/app/main_controller.h"
#include "core/saves/counts.h"
#include "core/saves/save_text_file.h"

namespace velmora {
namespace {

/// Characters of a name that the driver page has room for, with some to spare.
constexpr std::size_t kLongestName = 32;

/// The name's first characters, cut between two of them.
std::string boundedName(const std::string& name) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const bool starts_character = (static_cast<unsigned char>(name[at]) & 0xC0) != 0x80;
        if (starts_character && ++characters > kLongestName) return name.substr(0, at);
    }
    return name;
}

}  // namespace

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
    for (int* count : {&availableCredits, &availableGems, &playerXp, &simulationCompleted,
                       &stationStopped, &topSpeed, &totalPlayableTime, &currentStreakDays,
                       &longestStreakDays, &permitCompleted, &flawsLessTrips, &milesDriven}) {
        counts::bound(*count);
    }
    for (Train& used : train) counts::bound(used.count);
    for (City& visited : city) counts::bound(visited.count);
    std::erase_if(creditsData, [](float coins) { return !(coins >= 0 && coins <= kRichestTrip); });
    if (!(rewardAdsCount >= 0 && rewardAdsCount <= kRewardAdsPause))
        rewardAdsCount = kRewardAdsPause;
    for (std::string* name : {&playerName, &trainName, &cityName}) *name = boundedName(*name);
}

}  // namespace velmora
