#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/localization/localization_manager.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "pilot/command.h"
#include "pilot/driver.h"
#include "pilot/free_drive.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "platform/ui/type/letter_case.h"
#include "progression/agendas/agenda.h"
#include "progression/permits/permit_controller.h"

namespace velmora::pilot {
namespace {

constexpr int kStuck = -1;
/// The confirmation slides in.
constexpr float kSlideSeconds = 0.6f;

struct CareerOptions {
    int trips = 3;
};

int residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoi(line.substr(6)) / 1024;
    }
    return 0;
}

std::string nextSays() {
    const Ref<Object> next = test::findShown("BottomBar/Next");
    return next ? next->componentInTree<Text>()->text : std::string();
}

/// On the career map: the first scenario, from a random one on, that can be played at once.
bool chooseScenario(Player& player) {
    const Object& list = *test::findShown("ScenarioList");
    const int count = static_cast<int>(list.childCount());
    const int first = player.pick(std::max(count, 1));
    for (int offset = 0; offset < count; ++offset) {
        player.press(list.child((first + offset) % count));
        if (nextSays() == toUpperCase(LocalizationManager::GetLocalizedValue("ZRL_Begin")))
            return true;
    }
    return false;
}

bool wantsAgenda(AgendaType type) {
    return std::ranges::any_of(Game::trip().activeAgendas, [type](const auto& agenda) {
        return agenda->agendaName == type && agenda->agendaStatus != AgendaStatus::complete;
    });
}

/// Works the cab controls that the trip's agendas ask for, once the train is under way; the
/// first time, looks at the list of agendas too.
void workAgendas(Player& player, Driver& driver, bool& looked) {
    if (!looked && Player::sees("TaskButton")) {
        looked = true;
        driver.letGo();
        player.press("TaskButton");
        player.takePicture("career-agendas");
        player.press("TaskButton");
    }
    for (const auto& [type, button] : {std::pair{AgendaType::Headlight, "HeadlightButton"},
                                       {AgendaType::Cabinlight, "CabLightButton"}}) {
        if (wantsAgenda(type) && Player::sees(button) && Player::sees("TaskButton")) {
            driver.letGo();
            player.press(button);
        }
    }
}

/// From the career map to the main menu, where the permits that the level has reached are handed
/// over, and back.
void visitMainMenu(Player& player) {
    if (Player::sees("ScenarioList")) {
        player.press("BottomBar/Back");
        player.press("ExitDialog/Card/Answers/Yes");
    }
    player.waitFor("Career");
    player.press("Career");
}

/// The agendas of the trip just driven, completed and in all.
struct TripAgendas {
    int completed = 0;
    std::size_t all = 0;
};

int playScenario(Player& player, Driver& driver, TripAgendas& agendas) {
    visitMainMenu(player);
    player.waitFor("ScenarioList");
    player.takePicture("career-map");
    if (player.oneIn(4)) {
        player.press("DriverTab");
        player.takePicture("career-driver");
        player.press("MapTab");
    }
    if (!chooseScenario(player)) {
        log::warning("no scenario can be played; the screen says: {}",
                     fmt::join(test::shownTexts(), " | "));
        return kStuck;
    }
    player.press("BottomBar/Next");
    player.waitFor("ConfirmationPage/Main/Side/Begin");
    player.wait(kSlideSeconds);
    player.takePicture("career-confirm");
    player.press("ConfirmationPage/Main/Side/Begin");
    if (!driver.driveTrip()) {
        player.takePicture("stuck");
        log::warning("stuck; the screen says: {}", fmt::join(test::shownTexts(), " | "));
        return kStuck;
    }
    agendas = {Game::trip().agendaCompletedCount, Game::trip().activeAgendas.size()};
    returnToMenu(player);
    player.waitFor("ScenarioList");
    return static_cast<int>(MainController::endResult);
}

std::string describeCareer(int trip, int result, const TripAgendas& agendas) {
    const PlayerData& profile = MainController::playerdata;
    const PermitController& permits = *MainController::permitController;
    const auto owned = std::ranges::count_if(
        permits.permits, [](const Ref<Permit>& permit) { return permit->owned(); });
    return fmt::format(
        R"({{"trip":{},"result":{},"agendas":"{}/{}","level":{},"gems":{},"permits_owned":{},)"
        R"("permits_total":{},"logged_errors":{},"rss_mb":{}}})",
        trip, result, agendas.completed, agendas.all, profile.driverLevel, profile.availableGems,
        owned, permits.permits.size(), log::errorCount(), residentMegabytes());
}

bool playCareer(const Options& options, const CareerOptions& career) {
    Player player(options);
    player.boot();
    Driver driver(player, Temper::careful);
    bool looked = false;
    driver.on_look = [&player, &driver, &looked] { workAgendas(player, driver, looked); };
    bool all_well = true;
    for (int trip = 1; trip <= career.trips; ++trip) {
        TripAgendas agendas;
        const int result = playScenario(player, driver, agendas);
        printLine(describeCareer(trip, result, agendas));
        all_well &= result == static_cast<int>(TripResult::Completed) && log::errorCount() == 0;
        if (result == kStuck) break;
    }
    return all_well;
}

Command::Run declareCareer(CLI::App& command) {
    const auto career = std::make_shared<CareerOptions>();
    command.add_option("--trips", career->trips, "How many career trips to play")
        ->check(CLI::PositiveNumber);
    return [career](const Options& options) { return playCareer(options, *career); };
}

const Command kCareer("career", "Plays a new player's career through the real screens",
                      declareCareer);

}  // namespace
}  // namespace velmora::pilot
