#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "pilot/command.h"
#include "pilot/driver.h"
#include "pilot/free_drive.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "progression/agendas/agenda.h"
#include "progression/permits/permit_controller.h"

namespace velmora::pilot {
namespace {

constexpr int kStuck = -1;
constexpr auto kBegin = "BEGIN";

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
        const std::string card = fmt::format("Scenario{}", (first + offset) % count);
        player.press(card);
        if (nextSays() == kBegin) return true;
    }
    return false;
}

bool wantsAgenda(AgendaType type) {
    return std::ranges::any_of(Game::trip().activeAgendas, [type](const auto& agenda) {
        return agenda->agendaName == type && agenda->agendaStatus != AgendaStatus::complete;
    });
}

/// Works the cab controls that the trip's agendas ask for, once the train is under way.
void workAgendas(Player& player, Driver& driver) {
    for (const auto& [type, button] : {std::pair{AgendaType::Headlight, "HeadlightButton"},
                                       {AgendaType::Cabinlight, "CabLightButton"}}) {
        if (wantsAgenda(type) && Player::sees(button) && Player::sees("TaskButton")) {
            driver.letGo();
            player.press(button);
        }
    }
}

int playScenario(Player& player, Driver& driver) {
    if (!Player::sees("ScenarioList")) player.press("Career");
    player.waitFor("ScenarioList");
    player.takePicture("career-map");
    if (!chooseScenario(player)) {
        log::warning("no scenario can be played; the screen says: {}",
                     fmt::join(test::shownTexts(), " | "));
        return kStuck;
    }
    player.press("BottomBar/Next");
    player.waitFor("ConfirmationPage/Main/Side/Begin");
    player.takePicture("career-confirm");
    player.press("ConfirmationPage/Main/Side/Begin");
    if (!driver.driveTrip()) {
        player.takePicture("stuck");
        log::warning("stuck; the screen says: {}", fmt::join(test::shownTexts(), " | "));
        return kStuck;
    }
    returnToMenu(player);
    player.waitFor("ScenarioList");
    return static_cast<int>(MainController::endResult);
}

std::string describeCareer(int trip, int result) {
    const PlayerData& profile = MainController::playerdata;
    const PermitController& permits = *MainController::permitController;
    const auto owned = std::ranges::count_if(
        permits.permits, [](const Ref<Permit>& permit) { return permit->owned(); });
    return fmt::format(
        R"({{"trip":{},"result":{},"agendas":"{}/{}","level":{},"gems":{},"permits_owned":{},)"
        R"("permits_total":{},"logged_errors":{},"rss_mb":{}}})",
        trip, result, Game::trip().agendaCompletedCount, Game::trip().activeAgendas.size(),
        profile.driverLevel, profile.availableGems, owned, permits.permits.size(),
        log::errorCount(), residentMegabytes());
}

bool playCareer(const Options& options, const CareerOptions& career) {
    Player player(options);
    player.boot();
    Driver driver(player, Temper::careful);
    driver.on_look = [&player, &driver] { workAgendas(player, driver); };
    bool all_well = true;
    for (int trip = 1; trip <= career.trips; ++trip) {
        const int result = playScenario(player, driver);
        printLine(describeCareer(trip, result));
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
