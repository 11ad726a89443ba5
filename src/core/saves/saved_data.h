#pragma once

#include <vector>

#include "core/saves/time_calculation.h"

namespace velmora {

/// A trip set-up of the older career. None of it is carried over.
struct Chapter {
    static constexpr std::string_view kSavedName = "Chapter";

    int from_Station = 0;
    int to_Station = 0;
    int time = 0;
    int weather = 0;
    int no_of_cars = 0;
    int engineid = 0;
    int coachid = 0;
    int routeId = 0;
    int careerZone_Int = 0;
    bool isBuying = false;
    bool is_buy_download = false;
    TimeCalculation TimeCalculationRewardsAds;
    VELMORA_FIELDS(Chapter, from_Station, to_Station, time, weather, no_of_cars, engineid, coachid,
                   routeId, careerZone_Int, isBuying, is_buy_download, TimeCalculationRewardsAds);
};

struct Chapterdata {
    static constexpr std::string_view kSavedName = "Chapterdata";

    int chapterLevels = 0;
    VELMORA_FIELDS(Chapterdata, chapterLevels);
};

/// Whether the older version's player owned a content package.
struct infoState {
    static constexpr std::string_view kSavedName = "infoState";
    static constexpr int kOwned = 1;

    int id = 0;
    int State = 0;
    VELMORA_FIELDS(infoState, id, State);
};

/// The career record that an older version kept in the preferences.
struct SavedData {
    static constexpr std::string_view kSavedName = "SavedData";

    std::vector<Chapter> chapter;
    std::vector<Chapterdata> chapterClass;
    std::vector<infoState> assetsState;
    float available_Credit = 0;
    int driverLevel = 0;
    int driverValue = 0;
    TimeCalculation TimeCalculationRewardsAds;
    int topSpeed = 0;
    VELMORA_FIELDS(SavedData, chapter, chapterClass, assetsState, available_Credit, driverLevel,
                   driverValue, TimeCalculationRewardsAds, topSpeed);

    /// Carries coins, gems, driver level and owned content over into the profile and the permits,
    /// once for an installation. A damaged record is reported and not tried again.
    static void migrateOnce();
    /// The migration itself. Throws when the record is damaged.
    static void SaveDataDeSerialize();
};

}  // namespace velmora
