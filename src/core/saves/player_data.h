#pragma once

#include <string>
#include <vector>

#include "core/saves/time_calculation.h"

namespace velmora {

/// The trips started with one locomotive, by its package id.
struct Train {
    static constexpr std::string_view kSavedName = "Train";

    int id = 0;
    int count = 0;
    VELMORA_FIELDS(Train, id, count);
};

/// The stops made at one station.
struct City {
    static constexpr std::string_view kSavedName = "City";

    int id = 0;
    int count = 0;
    VELMORA_FIELDS(City, id, count);
};

/// The player's profile. `MainController::playerdata` is the one in use: it is read once in a
/// run, at the first visit to the menu, and from then on is newer than its file.
struct PlayerData {
    static constexpr std::string_view kSavedName = "PlayerData";
    /// Seconds of play between a reward and the next offer of a rewarded advert.
    static constexpr float kRewardAdsPause = 300;

    std::vector<Train> train;
    std::vector<City> city;
    /// Coins of recent good trips, oldest first; coin prices follow them.
    std::vector<float> creditsData;
    std::string trainName = "Nil";
    std::string cityName = "Nil";
    int availableCredits = 100;
    int availableGems = 3;
    int driverLevel = 1;
    int designationValue = 0;
    int simulationCompleted = 0;
    int stationStopped = 0;
    int topSpeed = 0;           ///< km/h
    int totalPlayableTime = 0;  ///< seconds
    TimeCalculation currentStreak;
    TimeCalculation longestStreak;
    int currentStreakDays = 0;
    int longestStreakDays = 0;
    int permitCompleted = 0;
    int flawsLessTrips = 0;
    int milesDriven = 0;  ///< metres
    std::string playerName = "Dizu Daduv";
    int playerXp = 0;  ///< within the current level
    int playerRankforLeaderBoard = 0;
    int playerRankforAchievement = 0;
    TimeCalculation menuTimer;
    float rewardAdsCount = kRewardAdsPause;
    bool isRewardAds = false;
    VELMORA_FIELDS(PlayerData, train, city, creditsData, trainName, cityName, availableCredits,
                   availableGems, driverLevel, designationValue, simulationCompleted,
                   stationStopped, topSpeed, totalPlayableTime, currentStreak, longestStreak,
                   currentStreakDays, longestStreakDays, permitCompleted, flawsLessTrips,
                   milesDriven, playerName, playerXp, playerRankforLeaderBoard,
                   playerRankforAchievement, menuTimer, rewardAdsCount, isRewardAds);

    /// Saves the profile in use.
    static void SerializedPlayerData();
    /// Replaces the profile in use when its file can be read, and says whether it did.
    static bool DeSerializedPlayerData();

    void bringIntoRange();
};

}  // namespace velmora
