#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/localization/localization_manager.h"
#include "core/route_map/city_class.h"
#include "core/route_map/route_info.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "pilot/command.h"
#include "pilot/driver.h"
#include "pilot/free_drive.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/services/adverts.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/type/letter_case.h"
#include "presentation/hints/help_controller.h"
#include "progression/agendas/agenda.h"
#include "progression/permits/permit_controller.h"
#include "services/house_adverts.h"
#include "support/paths.h"

namespace velmora::pilot {
namespace {

constexpr int kStuck = -1;
/// The confirmation slides in.
constexpr float kSlideSeconds = 0.6f;
constexpr float kAdvertMargin = 0.5f;
constexpr int kBeginTries = 5;
constexpr float kShopPause = 0.2f;
constexpr float kDownloadLimit = 120;

struct CareerOptions {
    int trips = 3;
    /// Draws every frame off screen, as a player's window would, so that `rss_mb` counts what the
    /// device side holds too.
    bool drawn = false;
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
    if (Game::hub().helpController->showing()) return;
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

/// Waits out an advert that covers the screen, and closes it: a scenario's video pays then.
void sitThroughAdvert(Player& player) {
    if (!Player::sees("AdvertFullScreen")) return;
    player.wait(HouseAdverts::kRewardSeconds + kAdvertMargin);
    player.press("AdvertFullScreen/Card/Top/AdvertClose");
}

/// Presses the play button until the drive opens; a scenario that asks for an advert first
/// shows its video, once one has loaded. Says whether an advert was watched.
bool beginTrip(Player& player) {
    bool advert = false;
    for (int tries = 0; tries < kBeginTries && scenes::current() == kMenuScene; ++tries) {
        if (!MainController::dynamicLoad->isShowing()) {
            player.press("ConfirmationPage/Main/Side/Begin");
            player.wait(1);
            advert |= Player::sees("AdvertFullScreen");
            sitThroughAdvert(player);
        }
        player.wait(1);
    }
    return advert;
}

bool actionOffers(const char* symbol) {
    const Ref<Object> action = test::findShown("Detail/Content/Action");
    return action && action->component<Button>()->interactable &&
           action->findChild("Icon")->component<Image>()->sprite == Sprite(symbol);
}

/// Presses the detail panel's action, and waits for a download that it starts.
void pressAction(Player& player) {
    player.press("Detail/Content/Action");
    player.wait(kShopPause);
    player.waitUntil([] { return !Player::sees("Detail/Content/Downloading"); }, kDownloadLimit,
                     "the download");
}

/// Goes through every square of the shop, unlocking what the gems and the level allow and
/// downloading what is owned but not on the device. Watches no advert.
int shop(Player& player) {
    player.press("Permits");
    player.waitFor("Squares");
    int bought = 0;
    for (const PermitCategory category : enumerators<PermitCategory>()) {
        player.press(std::string(nameOf(category)) + "Tab");
        player.wait(kShopPause);
        const Object& squares = *test::findShown("Squares");
        for (int index = 0; index < squares.childCount(); ++index) {
            player.press(squares.child(index));
            player.wait(kShopPause);
            if (actionOffers("diamond")) {
                pressAction(player);
                ++bought;
            }
            if (actionOffers("download")) pressAction(player);
        }
    }
    player.takePicture("career-shop");
    player.press("BottomBar/Back");
    return bought;
}

/// From the career map to the main menu, where the permits that the level has reached are handed
/// over, through the shop and back.
void visitMainMenu(Player& player) {
    sitThroughAdvert(player);
    if (Player::sees("ScenarioList")) {
        player.press("BottomBar/Back");
        player.press("ExitDialog/Card/Answers/Yes");
    }
    player.waitFor("Career");
    shop(player);
    player.waitFor("Career");
    player.press("Career");
}

/// What the trip just driven was made of.
struct TripAgendas {
    /// Its agendas, completed and in all.
    int completed = 0;
    std::size_t all = 0;
    int engine = 0;
    /// Its locomotive, and a route that it ran on, came as downloads.
    bool downloaded_engine = false;
    bool downloaded_route = false;
    bool advert = false;
};

TripAgendas describeTrip(bool advert) {
    const GameData& trip = Game::trip();
    const AllAssetManager& catalogue = *MainController::allAssetManager;
    TripAgendas made{.completed = trip.agendaCompletedCount,
                     .all = trip.activeAgendas.size(),
                     .engine = trip.engine_id,
                     .advert = advert};
    made.downloaded_engine = !catalogue.GetAssetFromID(trip.engine_id)->isBuiltIn();
    for (const StationListClass& stop : trip.StationList) {
        for (const int route : stop.city->route_id) {
            const bool on_trip = std::ranges::any_of(trip.StationList, [&](const auto& other) {
                return other.city != stop.city && other.city->liesOn(route);
            });
            if (on_trip && !MainController::routeInfo->packageOf(route).isBuiltIn())
                made.downloaded_route = true;
        }
    }
    return made;
}

int playScenario(Player& player, Driver& driver, TripAgendas& agendas) {
    visitMainMenu(player);
    player.waitFor("ScenarioList");
    player.takePicture("career-map");
    // A look at the driver's page now and then, and on the first visit.
    if (MainController::gameplayed == 0 || player.oneIn(4)) {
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
    const bool advert = beginTrip(player);
    if (!driver.driveTrip()) {
        player.takePicture("stuck");
        log::warning("stuck; the screen says: {}", fmt::join(test::shownTexts(), " | "));
        return kStuck;
    }
    agendas = describeTrip(advert);
    returnToMenu(player);
    player.waitFor("ScenarioList");
    return static_cast<int>(MainController::endResult);
}

std::string describeCareer(int seed, int trip, int result, const TripAgendas& agendas) {
    const PlayerData& profile = MainController::playerdata;
    const PermitController& permits = *MainController::permitController;
    const auto owned = std::ranges::count_if(
        permits.permits, [](const Ref<Permit>& permit) { return permit->owned(); });
    return fmt::format(
        R"({{"seed":{},"trip":{},"result":{},"agendas":"{}/{}","engine":{},"downloaded_engine":{},)"
        R"("downloaded_route":{},"advert":{},"level":{},"gems":{},"permits_owned":{},)"
        R"("permits_total":{},"logged_errors":{},"rss_mb":{}}})",
        seed, trip, result, agendas.completed, agendas.all, agendas.engine,
        agendas.downloaded_engine, agendas.downloaded_route, agendas.advert, profile.driverLevel,
        profile.availableGems, owned, permits.permits.size(), log::errorCount(),
        residentMegabytes());
}

bool playCareer(Options options, const CareerOptions& career) {
    // The game's own adverts, as its start-up sets them, with the player's consent given.
    adverts() = std::make_unique<HouseAdverts>();
    preferences::setInt("advertConsent", 1);
    // Drawing needs the off-screen device, which comes with a folder for pictures; none are
    // wanted unless one was given.
    const test::TemporaryFolder no_pictures;
    const bool pictures = !options.shots.empty();
    if (career.drawn && !pictures) options.shots = no_pictures.path();
    Player player(options);
    if (career.drawn) player.drawEveryFrame(true);
    if (!pictures) player.on_picture = [](const std::string&) { return false; };
    player.boot();
    Driver driver(player, Temper::careful);
    bool looked = false;
    driver.on_look = [&player, &driver, &looked] { workAgendas(player, driver, looked); };
    bool all_well = true;
    for (int trip = 1; trip <= career.trips; ++trip) {
        TripAgendas agendas;
        const int result = playScenario(player, driver, agendas);
        printLine(describeCareer(options.seed, trip, result, agendas));
        all_well &= result == static_cast<int>(TripResult::Completed) && log::errorCount() == 0;
        if (result == kStuck) break;
    }
    return all_well;
}

Command::Run declareCareer(CLI::App& command) {
    const auto career = std::make_shared<CareerOptions>();
    command.add_option("--trips", career->trips, "How many career trips to play")
        ->check(CLI::PositiveNumber);
    command.add_flag(
        "--drawn", career->drawn,
        "Draws every frame off screen, as a window would (slower); headless otherwise");
    return [career](const Options& options) { return playCareer(options, *career); };
}

const Command kCareer("career", "Plays a new player's career through the real screens",
                      declareCareer);

}  // namespace
}  // namespace velmora::pilot
