/*
 * Plays a trip from the command line's wishes and judges how it ended. declareTrip binds the
 * options, and playTrip boots the game, picks a leg where the temper needs one and drives through
 * playOnce, which starts and ends at the main menu unless the driver gets stuck. One JSON line
 * then joins the trip's figures to the traffic judge's verdict. Success depends on the temper:
 * each has its own expected end, and a careful driver must also be faultless.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "core/app/main_controller.h"
#include "core/route_map/route_info.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "driving/player/player_train_manager.h"
#include "pilot/command.h"
#include "pilot/driver.h"
#include "pilot/free_drive.h"
#include "platform/base/log.h"
#include "progression/scoring/score_controller.h"
#include "support/traffic_judge.h"

namespace velmora::pilot {
namespace {

constexpr int kStuck = -1;
/// A red-runner needs a red signal, which the traffic does not put in the way of every trip.
constexpr int kMostTripsForARed = 12;
constexpr float kPicturePause = 15;

// Used both ways: the option turns a name into a type, and describeTrip finds the name by the
// type.
const std::map<std::string, TripType> kTypes{{"single", TripType::singleTrip},
                                             {"round", TripType::roundtrip},
                                             {"multi", TripType::multiTrip}};
const std::map<std::string, Temper> kTempers{{"careful", Temper::careful},
                                             {"red-runner", Temper::red_runner},
                                             {"overshooter", Temper::overshooter},
                                             {"buffer-crasher", Temper::buffer_crasher},
                                             {"quitter", Temper::quitter}};
// playTrip reads this with at(), which throws for a missing entry, so a new temper needs its end
// here too.
const std::map<Temper, TripResult> kExpectedEnds{{Temper::careful, TripResult::Completed},
                                                 {Temper::red_runner, TripResult::LeftPath},
                                                 {Temper::overshooter, TripResult::StationSkipped},
                                                 {Temper::buffer_crasher, TripResult::BufferCrash},
                                                 {Temper::quitter, TripResult::Quit}};

struct TripOptions {
    TripWish wish;
    Temper temper = Temper::careful;
};

std::string describeTrip(int result, int route_changes) {
    const GameData& trip = Game::trip();
    const auto score = [](ScoreType type) { return ScoreController::score(type).collectiveScore; };
    // The entry found is used without a test for the end of the map, so kTypes has to hold each
    // type that a trip can have.
    const auto type =
        std::ranges::find(kTypes, trip._tripType, [](auto& entry) { return entry.second; });
    // Gives fields without the enclosing braces, as describeTraffic does; playTrip puts both into
    // one object.
    return fmt::format(
        R"("result":{},"type":"{}","from":{},"to":{},"engine":{},"coaches":{},"alone":{},)"
        R"("double_heading":{},"route_changes":{},"stops":{},"stops_planned":{},"stops_skipped":{},)"
        R"("penalty":{},"accuracy":{:.1f},"timeliness":{:.1f},"comfort":{:.1f})",
        result, type->first, trip.starting_station, trip.ending_station, trip.engine_id,
        trip.coach_id, trip.is_OnlyEngine, trip.is_DoubleEngine, route_changes, trip.stationStopped,
        trip.number_of_stations,
        std::ranges::count(trip.StationList, StopState::skip, &StationListClass::stopState),
        score(ScoreType::penalty), score(ScoreType::accuracy), score(ScoreType::timeliness),
        score(ScoreType::comfort));
}

std::string describeTraffic(const test::TrafficJudge::Verdict& verdict) {
    // The hash is written as text of at least 16 hex digits, so 255 becomes "00000000000000ff".
    return fmt::format(
        R"("ai_trains":{},"ai_arrivals":{},"longest_wait_s":{:.1f},"collisions":{},"derailments":{},)"
        R"("ai_red_passed":{},"logged_errors":{},"state_hash":"{:016x}")",
        verdict.ai_trains, verdict.ai_arrivals, verdict.longest_player_wait, verdict.collisions,
        verdict.derailments, verdict.ai_red_passed, log::errorCount(), verdict.state_hash);
}

/// From the main menu and back to it; gives the trip's end number.
int playOnce(Player& player, Driver& driver, const TripWish& wish) {
    setUpFreeDrive(player, wish);
    if (!driver.driveTrip()) {
        // The picture and the texts are taken while the stuck screen is still up. This way out
        // does not return to the main menu.
        player.takePicture("stuck");
        log::warning("stuck; the screen says: {}", fmt::join(test::shownTexts(), " | "));
        return kStuck;
    }
    returnToMenu(player);
    // Waiting for the button leaves the menu ready for another call, which starts from there.
    player.waitFor("Drive");
    return static_cast<int>(MainController::endResult);
}

// The options come by value, so a leg chosen here does not change the set that the command holds.
bool playTrip(const Options& options, TripOptions trip) {
    Player player(options);
    ownEverything();
    pickSettings(player);
    player.boot();
    // Appointed before the first drive, so that the judge is in place for all the tries of a
    // red-runner.
    const test::TrafficJudge& judge = test::TrafficJudge::appoint();
    // These two tempers need a fitting leg, which is looked for only when the user has not named a
    // last station.
    if (!trip.wish.to &&
        (trip.temper == Temper::overshooter || trip.temper == Temper::buffer_crasher)) {
        wishForLeg(player, trip.temper == Temper::buffer_crasher, trip.wish);
    }

    Driver driver(player, trip.temper);
    // The lambda keeps `due` and `count` between looks. With looks at 0, 5 and 16 seconds,
    // pictures 000 and 001 are taken at 0 and 16. The numbers run on over repeated trips, since
    // the driver is the same.
    driver.on_look = [&, due = 0.0f, count = 0]() mutable {
        if (timing::realNow() < due) return;
        due = timing::realNow() + kPicturePause;
        player.takePicture(fmt::format("drive-{:03}", count++));
    };
    constexpr int kCompleted = static_cast<int>(TripResult::Completed);
    int result = playOnce(player, driver, trip.wish);
    // One trip has been played already, so counting from 1 allows 11 more, 12 in all. A red-runner
    // that completes its trip met no red to pass; a different end, even an unwanted one, stops the
    // tries.
    for (int i = 1;
         trip.temper == Temper::red_runner && result == kCompleted && i < kMostTripsForARed; ++i) {
        result = playOnce(player, driver, trip.wish);
    }

    const test::TrafficJudge::Verdict& verdict = judge.verdict();
    printLine(fmt::format(R"({{"seed":{},{},{}}})", options.seed,
                          describeTrip(result, driver.routeChanges()), describeTraffic(verdict)));
    const bool faultless = ScoreController::score(ScoreType::penalty).collectiveScore == 0 &&
                           Game::trip().stationStopped == Game::trip().number_of_stations;
    const bool safe = verdict.collisions + verdict.derailments + verdict.ai_red_passed == 0;
    // The line above is printed whatever the outcome. A careful trip that completes with 4 of 5
    // stops made still fails, while the other tempers are held only to their expected end and an
    // empty error log.
    return result == static_cast<int>(kExpectedEnds.at(trip.temper)) && log::errorCount() == 0 &&
           (trip.temper != Temper::careful || (faultless && safe));
}

Command::Run declareTrip(CLI::App& command) {
    // The parser writes into these fields after this function has returned, so they live in a
    // shared object that the returned lambda keeps alive.
    const auto trip = std::make_shared<TripOptions>();
    TripWish& wish = trip->wish;
    command.add_option("--from", wish.from, "The id of the first station");
    command.add_option("--to", wish.to, "The id of the last station");
    // The transformer turns the word into its enum value and refuses words that are not in the
    // map. The blank description keeps the map's listing out of the help text.
    command.add_option("--type", wish.type, "single, round or multi")
        ->transform(CLI::CheckedTransformer(kTypes).description(""));
    command.add_option("--weather", wish.weather, "0 clear to 5 snow")->check(CLI::Range(0, 5));
    command.add_option("--hour", wish.hour, "The starting time");
    command.add_option("--engine", wish.engine, "The package id of the locomotive");
    command.add_option("--coaches", wish.coaches, "The package id of the coach set");
    command
        .add_option("--driver", trip->temper,
                    "careful, red-runner, overshooter, buffer-crasher or quitter")
        ->transform(CLI::CheckedTransformer(kTempers).description(""));
    return [trip](const Options& options) { return playTrip(options, *trip); };
}

const Command kTrip("trip", "Sets a trip up in the menus, drives it and reads the debriefing",
                    declareTrip);

}  // namespace
}  // namespace velmora::pilot
