/*
 * Fills the driver's page from the player's profile and handles its account and leaderboard
 * buttons. Awake ties the buttons once, while each opening calls CareerLeaderBoardDetails, which
 * rewrites all the figures, the level ring and the flag, and submits the scores. value turns one
 * profile field into text for its row, using small helpers for plurals and for favourites that are
 * not set. The widgets come from the page's layout and must be in place before either step runs.
 */
#include "menus/profile/career_profile_screen_controller.h"

#include <fmt/core.h>
#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "core/localization/measures.h"
#include "core/profile/player_history.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/type/letter_case.h"
#include "progression/debriefing/trip_payout.h"
#include "services/game_service.h"
#include "services/google_play_service.h"

namespace velmora {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr float kMetresPerKilometre = 1000;
/// What a new profile holds for a favourite that no trip has chosen yet.
constexpr std::string_view kNoFavourite = "Nil";

/// The lowest driver level of each designation but the first.
constexpr std::array<int, 6> kDesignationLevels{5, 15, 25, 45, 65, 90};

/// "1 day" or "3 days", by the keys of the one and of the many, and of none where it has one:
/// French counts none in the singular.
std::string counted(int count, std::string_view one_key, std::string_view many_key,
                    std::string_view none_key = {}) {
    // One is tested first, and the special text for none is used only if the caller gave a key for
    // it. Without that key, 0 takes the form for many, as it does for the streaks.
    if (count == 1) return localised(one_key);
    if (count == 0 && !none_key.empty()) return localised(none_key);
    return localisedFormat(many_key, count);
}

// An empty name and the placeholder of a new profile both give the same translated text. A real
// name is returned as it is, without translation.
std::string favourite(const std::string& name) {
    return name.empty() || name == kNoFavourite ? localised("ZRL_NoFavourite") : name;
}

}  // namespace

// Holds one name more than there are level thresholds, because the first needs none. The names are
// also the keys by which they are translated.
const std::array<std::string, 7> CareerProfileScreenController::Designation{
    "Trainee",      "Junior Driver", "Driver", "Senior Driver",
    "Chief Driver", "Master Driver", "Legend"};

// Counts the thresholds reached, and that count is the index into Designation. Level 30 has passed
// 5, 15 and 25, which gives 3, "Senior Driver". Below 5 the result is 0, and from 90 on it is 6,
// the last name.
int designationIndex(int driver_level) {
    return static_cast<int>(std::ranges::count_if(
        kDesignationLevels, [driver_level](int lowest) { return driver_level >= lowest; }));
}

// Rounds down to whole hours: 3599 seconds give 0 and 7199 give 1.
int hoursPlayed(int seconds) {
    return seconds / kSecondsPerHour;
}

void CareerProfileScreenController::Awake() {
    for (std::size_t option = 0; option < googlePlayOption.size(); ++option) {
        // The index is captured by value, since the loop variable is gone by the time of a press.
        googlePlayOption[option]->onClick.add(
            [this, option] { GooglePlayOptionClicked(static_cast<googlePlayEnum>(option)); });
    }
    for (const CareerProfileLeaderBoardDetails& board : leaderBoards) {
        // Every row opens the same leaderboard view, so the handler doesn't need to know which row
        // was pressed.
        board.leaderBoardButton->onClick.add([] {
            if (GameService::instance) GameService::instance->ShowLeaderBoard();
        });
    }
}

void CareerProfileScreenController::GooglePlayOptionClicked(googlePlayEnum option) {
    GooglePlayService& account = *MainController::googlePlayService;
    switch (option) {
        case googlePlayEnum::SignIn: startRoutine(account.SignIn()); break;
        case googlePlayEnum::LeaderBoard:
            if (GameService::instance) GameService::instance->ShowLeaderBoard();
            break;
        case googlePlayEnum::Load: account.LoadGame(); break;
        case googlePlayEnum::Save: account.SaveGame(); break;
    }
}

void CareerProfileScreenController::LoadLeaderBoardValue() {
    // The game service can be absent, in which case the scores are simply not submitted.
    if (GameService::instance) GameService::instance->submitProfileScores();
}

void CareerProfileScreenController::onOpen() {
    menuFrame().bottomBarText->text = localised("ZRL_DriverPageTitle");
    menuFrame().hideNext();
    CareerLeaderBoardDetails();
}

std::string CareerProfileScreenController::value(LeaderBoardEnum row) const {
    const PlayerData& profile = MainController::playerdata;
    switch (row) {
        case LeaderBoardEnum::SimulationCompleted:
            return std::to_string(profile.simulationCompleted);
        case LeaderBoardEnum::PermitsCollected:
            return fmt::format("{}/{}", profile.permitCompleted, PlayerHistory::TotalPermit());
        case LeaderBoardEnum::MilesDriven:
            // Despite its name the field is divided as metres: 12500 becomes 12.5 kilometres
            // before it is formatted.
            return measures::distance(static_cast<float>(profile.milesDriven) /
                                      kMetresPerKilometre);
        case LeaderBoardEnum::CurrentSteak:
            return counted(profile.currentStreakDays, "ZRL_OneDay", "ZRL_Days");
        case LeaderBoardEnum::LongestStreak:
            return counted(profile.longestStreakDays, "ZRL_OneDay", "ZRL_Days");
        case LeaderBoardEnum::TimeSpent:
            // Under an hour of play counts as 0, which has a text of its own here.
            return counted(hoursPlayed(profile.totalPlayableTime), "ZRL_OneHour", "ZRL_Hours",
                           "ZRL_NoHours");
        case LeaderBoardEnum::TopSpeed:
            // The top speed is kept in kilometres per hour and converted only for display: 100 is
            // shown as about 62 when miles are chosen.
            return MainController::optionData.metricSpeed()
                       ? measures::speed(static_cast<float>(profile.topSpeed))
                       : localisedFormat("ZRL_SpeedMph",
                                         measures::decimal(static_cast<float>(profile.topSpeed) *
                                                           measures::kMilesPerKilometre));
        case LeaderBoardEnum::StationStopped: return std::to_string(profile.stationStopped);
        case LeaderBoardEnum::FlawlessTrips: return std::to_string(profile.flawsLessTrips);
        case LeaderBoardEnum::FavoriteCity: return favourite(profile.cityName);
        case LeaderBoardEnum::FavoriteTrain: return favourite(profile.trainName);
    }
    // Reached only by a value outside the listed rows, which gives an empty text.
    return {};
}

void CareerProfileScreenController::CareerLeaderBoardDetails() {
    // Called before the rows are read, so that any change it makes to the streak is already in the
    // values shown.
    PlayerHistory::CurrentStreak();
    const PlayerData& profile = MainController::playerdata;
    for (std::size_t row = 0; row < LeaderBoard.size(); ++row) {
        LeaderBoard[row]->text = value(static_cast<LeaderBoardEnum>(row));
    }
    // The conversion to float comes before the division, as whole numbers would give 0 until the
    // level was complete: 150 of 600 fills a quarter of the ring. A level below 1 uses the range
    // of level 1.
    progress->fill_amount = static_cast<float>(profile.playerXp) /
                            static_cast<float>(getRange(std::max(profile.driverLevel, 1)));
    driverXp->text = measures::experience(profile.playerXp);
    driverLevel->text = std::to_string(profile.driverLevel);
    driverName->text = profile.playerName;
    const auto shown_language = static_cast<std::size_t>(MainController::optionData.language);
    // All flags are set each time, so the one shown earlier is hidden again after a change of
    // language.
    for (std::size_t flag = 0; flag < language.size(); ++flag) {
        language[flag]->setActive(flag == shown_language);
    }
    LoadLeaderBoardValue();
    // The name is translated first and put in capitals afterwards, because the mixed-case form is
    // the key for the translation.
    driverCategory->text = toUpperCase(
        localised(Designation.at(static_cast<std::size_t>(designationIndex(profile.driverLevel)))));
}

}  // namespace velmora
