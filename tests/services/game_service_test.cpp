/*
 * Follows scores from the player's profile through the game service into the local provider's JSON
 * file, in the real game run headless. The tests read the boards back with new LocalGamesService
 * objects, so what they compare has been through the disk. They also cover when sign-in happens,
 * what a damaged file does, and the leaderboard button with and without an account.
 */
#include "services/game_service.h"

#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "menus/frame/ui_manager.h"
#include "platform/scene/scenes.h"
#include "platform/services/games_service.h"
#include "platform/services/local_games_service.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "services/google_play_service.h"
#include "support/booted_game.h"
#include "support/hand.h"

namespace velmora {
namespace {

class GameServices : public test::GameTest {
protected:
    // Signing in is a routine that advances with the frames, so two are run for it. The game must
    // be booted first, since the service comes from MainController.
    void signIn() {
        MainController::googlePlayService->startRoutine(
            MainController::googlePlayService->SignIn());
        runFrames(2);
    }
};

TEST_F(GameServices, TheMenuSignsInAndKeepsTheProfilesScoresInTheDataFolder) {
    boot();
    runFrames(2);
    ASSERT_TRUE(GooglePlayService::isSignedIn()) << "the main menu's first opening signs in";
    profile().milesDriven = 12'400;
    profile().totalPlayableTime = 90'000;  // a day and an hour
    profile().simulationCompleted = 3;
    GameService::instance->submitProfileScores();
    ASSERT_TRUE(GooglePlayService::isSignedIn());
    EXPECT_TRUE(files::exists(data.path() / "games_service.json"));

    // A fresh provider, as in the next run, reads the same boards.
    const std::map<std::string, long long> best = LocalGamesService().bestScores();
    EXPECT_EQ(best.at("MilesDriven"), 12'400);
    // 90'000 seconds / 3600 = 25 hours; the remainder after one whole day would be 1.
    EXPECT_EQ(best.at("TotalTime"), 25) << "all the hours, not those left after whole days";
    EXPECT_EQ(best.at("SimulationCompleted"), 3);
    // No score was set for this board above, so it must be missing rather than hold a zero.
    EXPECT_FALSE(best.contains("FlawLessTrip"));

    // A lower score later leaves the best one.
    profile().milesDriven = 10;
    GameService::instance->submitProfileScores();
    EXPECT_EQ(LocalGamesService().bestScores().at("MilesDriven"), 12'400);
}

TEST_F(GameServices, LeavingTheMainMenuAtOnceDoesNotCancelTheRunsSignIn) {
    // These are the first steps of boot(), which is not called because it runs five more frames in
    // the menu. Here the screen changes as soon as there is one, while the sign-in may still be
    // under way.
    preferences::setInt("firstTime", 1);
    scenes::load(kBootScene);
    ASSERT_TRUE(
        runUntil([] { return MenuController::ui_manager && menuFrame().currentScreen; }, 10));
    menuFrame().ShowScreen(ScreenNames::setting);
    runFrames(2);
    EXPECT_TRUE(GooglePlayService::isSignedIn());
}

TEST_F(GameServices, OfflineTheLocalAccountAndItsBoardsStillWorkAndSignedOutNothingIsSubmitted) {
    settings().offline = true;
    boot();
    runFrames(2);
    signIn();
    ASSERT_TRUE(GooglePlayService::isSignedIn()) << "the account on this machine needs no network";
    profile().milesDriven = 500;
    GameService::instance->submitProfileScores();
    EXPECT_EQ(LocalGamesService().bestScores().at("MilesDriven"), 500);

    gamesService()->signOut();
    profile().milesDriven = 900;
    GameService::instance->submitProfileScores();
    // The 900 must be lost, not kept for later. Clearing it before the sign-in means that a
    // submission made on signing in cannot bring it to the board either.
    profile().milesDriven = 0;
    signIn();
    EXPECT_EQ(LocalGamesService().bestScores().at("MilesDriven"), 500);
}

TEST_F(GameServices, ADamagedFileIsSetAsideAndCountsAsNoAccount) {
    // Properly closed arrays, but nested so deeply that a reader which recurses without a limit
    // would run out of stack.
    const std::string deep = std::string(60'000, '[') + std::string(60'000, ']');
    // Only the first is broken JSON. The others parse but hold the wrong type: text for a flag, a
    // number for an id, text or arrays for a score, an array for the account or for the whole
    // file.
    const std::vector<std::string> damaged{
        "{ not json",
        R"({"signedIn":"yes"})",
        R"({"signedIn":true,"account":{"id":7,"name":"A"}})",
        R"({"signedIn":true,"account":{"id":"a","name":"A"},"boards":{"MilesDriven":"far"}})",
        R"({"signedIn":true,"account":[]})",
        "[1]",
        R"({"boards":{"MilesDriven":)" + deep + "}}"};
    for (const std::string& file : damaged) {
        // Cut short because the last file is over 120'000 characters long.
        SCOPED_TRACE(file.substr(0, 80));
        files::write(LocalGamesService::file(), asBytes(file));
        EXPECT_FALSE(LocalGamesService().lastSignedInAccount());
        EXPECT_TRUE(LocalGamesService().bestScores().empty());
        EXPECT_EQ(asText(files::read(LocalGamesService::file().string() + ".damaged",
                                     files::kLargestSave)),
                  file);
        // Removed so that the next round can find only the copy it made itself.
        std::filesystem::remove(LocalGamesService::file().string() + ".damaged");
    }
    // With the damaged file out of the way, a new sign-in must be able to write a good one.
    LocalGamesService().signIn({});
    EXPECT_TRUE(LocalGamesService().lastSignedInAccount());
    const std::string written(asText(files::read(LocalGamesService::file(), files::kLargestSave)));
    EXPECT_EQ(written.find('\n'), written.npos) << "written without indentation";
}

TEST_F(GameServices, TheCommunityLeaderboardButtonOpensTheBoardsOnlyWhenSignedIn) {
    boot();
    runFrames(2);
    // The boot has signed in already, so the refusal can be seen only after signing out.
    gamesService()->signOut();
    test::Hand hand(engine);
    hand.click("Community");
    hand.click("ZRL_CommunityLeaderboards");
    EXPECT_TRUE(shows("Please Login In Your Account"));
    EXPECT_FALSE(test::findShown("LeaderboardScreen"));
    runSeconds(2.5f);

    signIn();
    ASSERT_TRUE(GooglePlayService::isSignedIn());
    hand.click("ZRL_CommunityLeaderboards");
    ASSERT_TRUE(test::findShown("LeaderboardScreen"));
    hand.click("LeaderboardScreen/Close");
    runFrames(2);
    EXPECT_FALSE(test::findShown("LeaderboardScreen"));
}

}  // namespace
}  // namespace velmora
