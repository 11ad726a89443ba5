/*
 * Turns the player's settings and the trip's choices into analytics events. The three public
 * functions differ in how often they report: the trip count is kept in the preferences, the
 * settings go out once per run, and the trip's choices are sent on every call. Small helpers form
 * the texts and send nothing for an id that can't be resolved.
 */
#include "driving/scenery/trip_analytics.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/localization/localization_manager.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "platform/storage/preferences.h"
#include "progression/permits/permit.h"
#include "progression/permits/permit_controller.h"

namespace velmora {
namespace {

void reportSwitch(const char* event, bool on) {
    MainController::AnalyticsScreen(event, on ? "True" : "False");
}

void reportPermit(const char* event, int permit_id, const char* type_name) {
    if (const Ref<Permit> permit = MainController::permitController->GetPermit(permit_id)) {
        MainController::AnalyticsScreen(event, permit->name() + " (" + type_name + ")");
    }
}

void reportStock(const char* event, int package_id) {
    // Goes from package to permit, so the event names the permit and not the package; either
    // lookup may come back empty.
    if (const auto package = MainController::allAssetManager->GetAssetFromID(package_id)) {
        reportPermit(event, package->PermitId, "LocoPermit");
    }
}

}  // namespace

void countTripFromMenu() {
    // Stored before it is reported: a saved 4 becomes 5, and "5" is sent.
    const int count = preferences::getInt("RepeatGamePlay") + 1;
    preferences::setInt("RepeatGamePlay", count);
    MainController::AnalyticsMultiScreen("User Intention", "Repeat GamePlay",
                                         std::to_string(count));
}

void reportSettingsOnce() {
    static bool isSetting = true;
    // Streaming calls this after every leg; the static flag lets only the first call through.
    if (!std::exchange(isSetting, false)) return;

    // The order must follow the numbering of the difficulties, as the value is the index; at()
    // throws for one beyond the last.
    constexpr std::array kDifficulties{"Low", "Medium", "High"};
    const OptionsData& options = MainController::optionData;
    MainController::AnalyticsScreen(
        "GameData", kDifficulties.at(static_cast<std::size_t>(options.difficulty())));
    reportSwitch("DrivingControl", options.automaticBrake());
    reportSwitch("Rail Traffic", options.railTraffic());
    reportSwitch("Speed Unit", options.metricSpeed());
    MainController::AnalyticsScreen(
        "Language", std::string(LocalizationManager::languageName.at(options.language)));
}

void reportTripChoices() {
    const GameData& trip = Game::trip();
    reportStock("Engine", trip.engine_id);
    reportStock("Coach", trip.coach_id);
    reportPermit("Weather", trip.weatherId, "DrivingPermit");
    reportPermit("Time", trip.timeId, "DrivingPermit");
    MainController::AnalyticsScreen("Starting Station", trip.StartingStation->name());
    MainController::AnalyticsScreen("Ending Station", trip.EndingStation->name());
    reportSwitch("Engine Only", trip.is_OnlyEngine);
    reportSwitch("DoubleEngine Only", trip.is_DoubleEngine);
    // Sent for the start and then for each stop, so a list of three stops gives four events.
    MainController::AnalyticsScreen("Selection City", trip.StartingStation->name());
    for (const StationListClass& stop : trip.StationList) {
        MainController::AnalyticsScreen("Selection City", stop.city->name());
    }
}

}  // namespace velmora
