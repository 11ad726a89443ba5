/*
 * Keeps the player's lifetime statistics in the shared profile: speed, stops, streaks, permits,
 * favourite train and station, distance and playing time. Other parts of the game call the methods
 * as things happen, while StartUp runs on its own as an endless routine. The two favourites work
 * alike: they make sure that the known ids have entries, count the new use, then pick the most
 * used one.
 */
#include "core/profile/player_history.h"

#include <algorithm>
#include <cmath>

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/saves/counts.h"
#include "driving/game.h"
#include "platform/scene/timing.h"
#include "progression/permits/permit_controller.h"

namespace velmora {
namespace {

/// A streak survives one missed day, not two.
constexpr int kStreakBreakingGap = 2;

template <class Usage>
Usage& entryFor(std::vector<Usage>& entries, int id) {
    // Adds an entry for an id seen for the first time. The reference is good only until the next
    // entry is added, so callers use it at once.
    const auto found = std::ranges::find(entries, id, &Usage::id);
    return found != entries.end() ? *found : entries.emplace_back(Usage{id});
}

/// Orders the entries by use and finds the most used that the catalogue still has.
template <class Usage, class Find>
auto mostUsed(std::vector<Usage>& entries, Find find) {
    // Sorts the profile's own entries, least used first, and the search then runs from the back.
    // Of two equal counts the later entry wins: with A 3, B 5 and C 5 it tries C, then B if C is
    // no longer found.
    std::ranges::stable_sort(entries, {}, &Usage::count);
    decltype(find(0)) found;
    for (auto entry = entries.rbegin(); !found && entry != entries.rend(); ++entry) {
        found = find(entry->id);
    }
    return found;
}

}  // namespace

void PlayerHistory::driverSpeed(float speed) {
    int& top_speed = MainController::playerdata.topSpeed;
    // The fraction is dropped: 87.9 counts as 87.
    top_speed = std::max(top_speed, counts::plus(0, std::trunc(speed)));
}

void PlayerHistory::SimulationCompleted() {
    counts::add(MainController::playerdata.simulationCompleted, 1);
}

void PlayerHistory::StationStopped() {
    counts::add(Game::gameData->stationStopped, 1);
    counts::add(MainController::playerdata.stationStopped, 1);
}

void PlayerHistory::CurrentStreak() {
    PlayerData& profile = MainController::playerdata;
    const DateTime now = DateTime::local(timing::date());
    // Whole days of 24 hours since the streak began, not calendar dates.
    auto days =
        std::chrono::duration_cast<std::chrono::days>(now - profile.currentStreak.storedTime)
            .count();
    // After play on days 0 and 1 the count is 2. A return on day 3 gives 3 - 2 = 1 and the streak
    // goes on; on day 4 the difference is 2 and it starts anew.
    if (days - profile.currentStreakDays >= kStreakBreakingGap) {
        profile.currentStreak.storedTime = now;
        profile.currentStreakDays = 0;
        days = 0;
    }
    // Today is already counted. A clock set back also ends here and changes nothing.
    if (days < profile.currentStreakDays) return;
    // The first day gives 1. A missed day that the streak survived is counted too: day 3 gives 4.
    profile.currentStreakDays = static_cast<int>(days) + 1;
    counts::add(profile.longestStreakDays, 1);
}

void PlayerHistory::PermitCompleted() {
    counts::add(MainController::playerdata.permitCompleted, 1);
    PlayerData::SerializedPlayerData();
}

int PlayerHistory::TotalPermit() {
    return static_cast<int>(MainController::permitController->permits.size());
}

void PlayerHistory::MostUsedTrain(int id) {
    PlayerData& profile = MainController::playerdata;
    // Gives every engine an entry, so those never driven are listed as well. Ids here are package
    // ids, the same kind that the caller passes.
    for (const Ref<EngineClass>& engine : MainController::engineInfo->engineClass) {
        entryFor(profile.train, engine->object().component<AssetBundleClass>()->id);
    }
    counts::add(entryFor(profile.train, id).count, 1);
    const Ref<EngineClass> favourite = mostUsed(profile.train, [](int package_id) {
        return MainController::allAssetManager->recordOf<EngineClass>(package_id);
    });
    profile.trainName = favourite->nameValue;
}

void PlayerHistory::MostUsedStation(const std::vector<StationListClass>& stops) {
    PlayerData& profile = MainController::playerdata;
    const Routeinfo& map = *MainController::routeInfo;
    for (const Ref<CityClass>& city : map.cities) {
        if (!city->isJunction()) entryFor(profile.city, city->stationid);
    }
    for (const StationListClass& stop : stops) {
        // A skipped stop does not count as a visit.
        if (stop.stopState != StopState::skip)
            counts::add(entryFor(profile.city, stop.city->stationid).count, 1);
    }
    profile.cityName = mostUsed(profile.city, [&](int id) { return map.station(id); })->name();
}

void PlayerHistory::MilesDriven(float covered) {
    counts::add(MainController::playerdata.milesDriven, std::trunc(covered - previousValue));
    previousValue = covered;
}

Routine PlayerHistory::StartUp() {
    for (;;) {
        co_await seconds(1);
        PlayerData& profile = MainController::playerdata;
        counts::add(profile.totalPlayableTime, 1);
        // Once the flag is set the count stands still until the flag is cleared elsewhere; the
        // playing time above goes on.
        if (profile.isRewardAds) continue;
        if (profile.rewardAdsCount < PlayerData::kRewardAdsPause) {
            ++profile.rewardAdsCount;
        } else {
            // Comes one second after the count has reached the pause, as the check precedes the
            // increment.
            profile.isRewardAds = true;
        }
    }
}

}  // namespace velmora
