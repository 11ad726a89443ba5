#pragma once

#include <array>
#include <string>
#include <vector>

#include "menus/career/career_screen_controller.h"

namespace velmora {

/// The statistics of the driver's page, in the order of its rows.
enum class LeaderBoardEnum {
    SimulationCompleted,
    PermitsCollected,
    MilesDriven,
    CurrentSteak,
    LongestStreak,
    TimeSpent,
    TopSpeed,
    StationStopped,
    FlawlessTrips,
    FavoriteCity,
    FavoriteTrain,
};
inline constexpr std::size_t kProfileRows = 11;

/// The actions of the games service.
enum class googlePlayEnum { SignIn, LeaderBoard, Load, Save };

/// One statistic with a leaderboard of its own, and the button that shows the leaderboards.
struct CareerProfileLeaderBoardDetails {
    LeaderBoardEnum row = LeaderBoardEnum::SimulationCompleted;
    Ref<Button> leaderBoardButton;
};

/// The driver's designation by driver level: the index of the first band that the level is below.
int designationIndex(int driver_level);
/// Whole hours of play, however many days they make.
int hoursPlayed(int seconds);

/// The driver's page of the career screen: level, experience and designation, the player's
/// name and language, and the statistics of the profile. Each opening reads the profile anew.
class CareerProfileScreenController : public CareerPage {
public:
    Ref<Text> driverLevel;
    Ref<Text> driverName;
    Ref<Text> driverCategory;
    Ref<Text> driverXp;
    /// One flag for each language, of which the current one shows.
    std::vector<Ref<Object>> language;
    /// The experience ring.
    Ref<Image> progress;
    /// By `LeaderBoardEnum`.
    std::array<Ref<Text>, kProfileRows> LeaderBoard;
    std::vector<CareerProfileLeaderBoardDetails> leaderBoards;
    /// By `googlePlayEnum`.
    std::array<Ref<Button>, 4> googlePlayOption;
    /// The designations from the lowest band up, as localisation keys.
    static const std::array<std::string, 7> Designation;

    void onOpen() override;
    /// Submits the statistics that have leaderboards, when the player is signed in.
    static void LoadLeaderBoardValue();

private:
    void Awake() override;
    void GooglePlayOptionClicked(googlePlayEnum option);
    void CareerLeaderBoardDetails();
    std::string value(LeaderBoardEnum row) const;
};

}  // namespace velmora
