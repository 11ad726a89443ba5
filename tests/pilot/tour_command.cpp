#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/packages/asset_bundle_class.h"
#include "core/route_map/city_class.h"
#include "core/route_map/route_info.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "menus/frame/ui_manager.h"
#include "pilot/camera_walk.h"
#include "pilot/command.h"
#include "pilot/driver.h"
#include "pilot/free_drive.h"
#include "pilot/screens.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "presentation/cameras/camera_controller.h"

namespace velmora::pilot {
namespace {

/// By the order of the weather cards.
constexpr std::array kWeatherNames{"clear", "overcast", "rain", "thunderstorm", "fog", "snow"};

struct Hour {
    const char* name;
    float hour;
};
constexpr std::array kHours{Hour{"noon", 12}, Hour{"dawn", 5.75f}, Hour{"dusk", 20},
                            Hour{"night", 23}};

constexpr float kSettle = 1;
/// For a camera that glides to its place.
constexpr float kCameraSettle = 2;
constexpr float kStationSettle = 0.3f;
/// Camera kinds of which there are more than the pictures need.
constexpr std::size_t kCameraKinds = 26;

struct TourOptions {
    /// The drives that show the world; each starts at another station. All when absent.
    std::optional<int> stations;
};

std::string slug(std::string_view name) {
    std::string made;
    for (const char letter : name) {
        if (std::isalnum(static_cast<unsigned char>(letter))) {
            made += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        } else if (!made.empty() && made.back() != '-') {
            made += '-';
        }
    }
    while (!made.empty() && made.back() == '-') made.pop_back();
    return made;
}

/// The names of the widgets of that kind on the current menu screen, in the order of drawing.
std::vector<std::string> offeredControls(const std::function<bool(const Object&)>& wanted) {
    std::vector<std::string> names;
    const Object& screen = menuFrame().currentScreen->object();
    for (const Ref<Object>& control : reachableControls()) {
        bool on_screen = false;
        for (Ref<Object> above = control; above && !on_screen; above = above->parent()) {
            on_screen = above.get() == &screen;
        }
        if (on_screen && wanted(*control) && std::ranges::find(names, control->name) == names.end())
            names.push_back(control->name);
    }
    return names;
}

bool isTab(const Object& control) {
    return control.name.ends_with("Tab");
}

/// Walks the game with a camera: every screen that the menus offer, a whole trip, and drives
/// that show each station, locomotive, weather, time of day and camera kind.
class Tour {
public:
    Tour(const Options& options, const TourOptions& limits) : player(options), limits(limits) {
        player.on_picture = [this](const std::string& name) { return taken.insert(name).second; };
    }

    bool run();

private:
    void shoot(const std::string& name) { player.takePicture(name); }
    void settle() { player.wait(kSettle); }

    void firstRun();
    void walkMenus();
    void walkScreen(const std::string& entry);
    void tripToTheEnd();
    void pictureNewParts();
    void seeTheWorld();
    void driveAround(const std::string& station, const std::string& weather,
                     const std::string& hour);
    void leaveDrive();

    Player player;
    TourOptions limits;
    TextAudit audit_log;
    std::set<std::string> taken;
    /// The overlays of the drive that have been pictured.
    std::set<std::string> drive_parts;
    std::set<CameraPermitType> kinds;
    /// The weather and hour of each drive, pictured in its front view.
    std::set<std::string> wanted;
};

bool Tour::run() {
    player.on_picture = [this](const std::string& name) {
        if (!taken.insert(name).second) return false;
        audit_log.check(name);
        return true;
    };
    struct Visit {
        const char* name;
        void (Tour::*visit)();
    };
    // The places to start from. What each offers is found on the screen.
    constexpr std::array kVisits{
        Visit{"first run", &Tour::firstRun}, Visit{"menus", &Tour::walkMenus},
        Visit{"trip", &Tour::tripToTheEnd}, Visit{"world", &Tour::seeTheWorld}};
    bool all_well = true;
    for (const auto& [name, visit] : kVisits) {
        try {
            (this->*visit)();
        } catch (const std::exception& failure) {
            log::warning("the tour of the {} broke off: {}", name, failure.what());
            player.takePicture(fmt::format("broken-{}", slug(name)));
            all_well = false;
            if (!reachMainMenu(player)) break;
        }
    }
    const bool all_kinds = kinds.size() == kCameraKinds;
    if (!all_kinds && !limits.stations) {
        std::vector<std::string_view> missing;
        for (std::size_t kind = 0; kind < kCameraKinds; ++kind) {
            if (!kinds.contains(static_cast<CameraPermitType>(kind)))
                missing.push_back(nameOf(static_cast<CameraPermitType>(kind)));
        }
        log::warning("camera kinds never shown: {}", fmt::join(missing, ", "));
    }
    std::vector<std::string_view> unshot;
    for (const std::string& name : wanted) {
        if (!taken.contains(name)) unshot.push_back(name);
    }
    if (!unshot.empty()) log::warning("never pictured: {}", fmt::join(unshot, ", "));
    audit_log.report();
    printLine(fmt::format(
        R"({{"seed":{},"language":{},"shots":{},"camera_kinds":{},"clipped_texts":{},"missing_keys":{},"overlaps":{},"logged_errors":{}}})",
        player.seed(), MainController::optionData.language, taken.size(), kinds.size(),
        audit_log.clipped(), audit_log.missing(), audit_log.overlaps(), log::errorCount()));
    return all_well && (all_kinds || limits.stations) && unshot.empty() &&
           audit_log.clipped() == 0 && audit_log.missing() == 0 && log::errorCount() == 0;
}

void Tour::firstRun() {
    ownEverything();
    const int chosen = MainController::optionData.language;
    player.start();
    player.waitFor("ConfirmLanguage", 60);
    player.press(test::findShown("Languages")->child(chosen));
    shoot("first-run-language");
    player.press("ConfirmLanguage");
    player.waitFor("Drive", 120);
    settle();
}

void Tour::walkMenus() {
    shoot("menu-main");
    for (const std::string& entry : offeredControls([](const Object&) { return true; })) {
        if (!reachMainMenu(player)) throw std::runtime_error("the main menu is out of reach");
        player.press(test::findShown("MainMenu/" + entry) ? "MainMenu/" + entry : entry);
        walkScreen(slug(entry));
    }
    if (!reachMainMenu(player)) throw std::runtime_error("the main menu is out of reach");
    player.hand.pressEscape();
    shoot("menu-quit-dialog");
    player.hand.pressEscape();
}

/// Pictures a screen that the main menu led to, and each of its tabs.
void Tour::walkScreen(const std::string& entry) {
    settle();
    player.waitUntil([] { return !MainController::dynamicLoad->isShowing(); }, 60, entry);
    shoot("menu-" + entry);
    if (scenes::current() != kMenuScene) return;
    for (const std::string& tab : offeredControls(isTab)) {
        if (!Player::sees(tab)) continue;
        player.press(tab);
        settle();
        shoot(fmt::format("menu-{}-{}", entry, slug(tab.substr(0, tab.size() - 3))));
    }
}

/// The whole loop: the set-up steps, a drive with its overlays, the debriefing and back.
void Tour::tripToTheEnd() {
    if (!reachMainMenu(player)) throw std::runtime_error("the main menu is out of reach");
    TripWish wish{.weather = 0, .hour = kHours[0].hour, .plain = false};
    wishForLeg(player, false, wish);
    setUpFreeDrive(player, wish);
    Driver driver(player, Temper::careful);
    bool paused = false;
    const auto shown = std::make_shared<std::optional<CameraPermitType>>();
    bool listening = false;
    driver.on_look = [&] {
        if (!std::exchange(listening, true)) {
            Game::hub().cameraController->angleChanged.add(
                [shown](const AngleClass& angle) { *shown = angle.angle; });
        }
        if (const std::optional<CameraPermitType> kind = std::exchange(*shown, std::nullopt)) {
            // At the last stop the trip soon ends; the station's views stand still at once.
            player.wait(kStationSettle);
            if (scenes::current() == kDriveScene && kinds.insert(*kind).second) {
                shoot(fmt::format("camera-{}", slug(nameOf(*kind))));
            }
        }
        pictureNewParts();
        if (!paused && Player::sees("PauseButton") && Player::sees("ThrottleLever")) {
            paused = true;
            driver.letGo();
            player.press("PauseButton");
            settle();
            shoot("trip-paused");
            player.press("ResumeButton");
        }
    };
    if (!driver.driveTrip()) throw std::runtime_error("the trip got stuck");
    // The drive's last look comes before the debriefing; its parts get their picture here.
    player.waitUntil(
        [] {
            return scenes::current() == kDebriefingScene &&
                   !MainController::dynamicLoad->isShowing();
        },
        60, "the debriefing");
    settle();
    pictureNewParts();
    returnToMenu(player);
}

/// One picture of what has come into view since the last, named by the new parts.
void Tour::pictureNewParts() {
    std::vector<std::string> news;
    for (const std::string& part : screenParts()) {
        if (drive_parts.insert(part).second) news.push_back(slug(part));
    }
    if (!news.empty()) shoot(fmt::format("trip-{}", fmt::join(news, "-")));
}

void Tour::seeTheWorld() {
    const AllAssetManager& catalogue = *MainController::allAssetManager;
    const auto idsOf = [&](AssetBundleType type) {
        std::vector<int> ids;
        for (const auto& package : catalogue.info(type).componentsInTree<AssetBundleClass>())
            ids.push_back(package->id);
        return ids;
    };
    const std::vector<int> engines = idsOf(AssetBundleType::engine);
    const std::vector<int> coaches = idsOf(AssetBundleType::coach);
    std::vector<Ref<CityClass>> stations;
    for (const Ref<CityClass>& city : MainController::routeInfo->cities) {
        if (!city->isJunction()) stations.push_back(city);
    }
    const std::size_t count =
        std::min(stations.size(), static_cast<std::size_t>(limits.stations.value_or(1 << 20)));
    for (std::size_t i = 0; i < count; ++i) {
        // Each weather at noon first, then dawn, dusk and night in the clear, then a mixture.
        constexpr std::size_t kWeathers = kWeatherNames.size();
        const std::size_t weather = i < kWeathers ? i : i < kWeathers + 3 ? 0 : i % kWeathers;
        const Hour& hour = i < kWeathers ? kHours[0] : kHours.at(1 + (i - kWeathers) % 3);
        TripWish wish{.engine = engines.at(i % engines.size()),
                      .coaches = coaches.at(i % coaches.size()),
                      .from = stations[i]->stationid,
                      .type = TripType::singleTrip,
                      .weather = static_cast<int>(weather),
                      .hour = hour.hour,
                      .plain = true};
        try {
            if (!reachMainMenu(player)) throw std::runtime_error("the main menu is out of reach");
            setUpFreeDrive(player, wish);
        } catch (const std::exception& failure) {
            // Not every locomotive takes every set of cars.
            log::info("{}; trying other cars", failure.what());
            if (!reachMainMenu(player)) throw std::runtime_error("the main menu is out of reach");
            wish.coaches.reset();
            setUpFreeDrive(player, wish);
        }
        driveAround(stations[i]->name(), kWeatherNames.at(weather), hour.name);
    }
}

/// In a drive that has just begun: the station, then every camera kind, with the locomotive, the
/// weather and the hour among them; then back to the menu.
void Tour::driveAround(const std::string& station, const std::string& weather,
                       const std::string& hour) {
    player.waitUntil(
        [] {
            return scenes::current() == kDriveScene && Game::inputController &&
                   !MainController::dynamicLoad->isShowing();
        },
        120, "the drive");
    const AllAssetManager& catalogue = *MainController::allAssetManager;
    const std::string engine = catalogue.recordOf<EngineClass>(Game::trip().engine_id)->nameValue;
    CameraWalk walk;
    wanted.insert("weather-" + weather);
    wanted.insert(hour);
    // The camera bar outlives this function when the drive cannot be left.
    const auto shown = std::make_shared<std::optional<CameraPermitType>>();
    bool station_seen = false;
    bool listening = false;
    // After dark a driver switches the headlight on, and the front view shows its beam.
    bool headlight_wanted = hour == "dusk" || hour == "night";
    Driver driver(player, Temper::careful);
    driver.on_look = [&] {
        if (walk.done) return;
        driver.letGo();
        dismissHints(player);
        CameraController& cameras = *Game::hub().cameraController;
        if (!std::exchange(listening, true)) {
            cameras.angleChanged.add([shown](const AngleClass& angle) { *shown = angle.angle; });
        }
        const bool standing = cameras.currentCategory == CameraCategory::Station;
        if (!std::exchange(station_seen, true)) {
            settle();
            shoot("station-" + slug(station));
        }
        if (const std::optional<CameraPermitType> kind = std::exchange(*shown, std::nullopt)) {
            if (*kind == CameraPermitType::Front && headlight_wanted &&
                Player::sees("HeadlightButton")) {
                headlight_wanted = false;
                player.press("HeadlightButton");
            }
            player.wait(kCameraSettle);
            if (kinds.insert(*kind).second) shoot(fmt::format("camera-{}", slug(nameOf(*kind))));
            if (*kind == CameraPermitType::Orbit) shoot("loco-" + slug(engine));
            if (*kind == CameraPermitType::Front) {
                shoot("weather-" + weather);
                shoot(hour);
            }
            return;
        }
        try {
            walk.step(player, standing);
        } catch (const std::exception& failure) {
            log::info("a camera button was out of reach: {}", failure.what());
        }
    };
    if (!driver.driveUntil([&] { return walk.done; })) throw std::runtime_error("stuck");
    leaveDrive();
}

void Tour::leaveDrive() {
    if (scenes::current() != kDriveScene) return returnToMenu(player);
    dismissHints(player);
    player.press("PauseButton");
    player.press("ExitButton");
    player.waitUntil([] { return scenes::current() != kDriveScene; }, 60, "the end of the drive");
    returnToMenu(player);
}

Command::Run declareTour(CLI::App& command) {
    const auto limits = std::make_shared<TourOptions>();
    command.add_option("--stations", limits->stations,
                       "How many drives show the world (default: one from each station)");
    return [limits](const Options& options) { return Tour(options, *limits).run(); };
}

const Command kTour("tour",
                    "Takes a named picture of every screen, overlay, camera kind, weather, "
                    "locomotive, station and time of day, and checks their texts",
                    declareTour);

}  // namespace
}  // namespace velmora::pilot
