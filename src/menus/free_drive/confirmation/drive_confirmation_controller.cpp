/*
 * Shows the finished trip, lets the player set the train's formation, and starts the drive. onOpen
 * prepares the trip's stations and switches, and TrainFormation then derives everything visible
 * about the train from the switches and the number of cars. Presses on the car buttons and changes
 * of the switches lead back to TrainFormation, so trip record and picture stay in step. The begin
 * button calls onNextButtonPressed directly, without passing through the shell.
 */
#include "menus/free_drive/confirmation/drive_confirmation_controller.h"

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/route_map/city_class.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "menus/free_drive/confirmation/confirmation_step_layout.h"
#include "menus/trip_cards/timetable_view.h"
#include "progression/permits/permit_controller.h"

namespace velmora {

namespace {

constexpr int kFewestCars = 5;
constexpr int kMostCars = 9;
constexpr int kGoodsCars = 7;

/// A switch is off, unless its permit has just been bought in the shop.
void showOption(const HeadingSampleCard& option) {
    const bool owned = MainController::permitController->owns(option.permitid);
    option.toggle->object().setActive(owned);
    option.button->object().setActive(!owned);
    // _previousScreenNames says permit only while the drive screen is being reopened from the
    // shop. Reached by Next, it already says drive, and the switch starts off. currentPermitID
    // keeps the purchase of one option from turning on the other.
    option.toggle->show(owned && menuFrame()._previousScreenNames == ScreenNames::permit &&
                        PermitController::currentPermitID == option.permitid);
}

/// Points the trip at its first leg and the route that this lies on, and counts the stops that
/// it will make after the first.
void selectFirstLeg(GameData& trip) {
    const Ref<CityClass> next = AllAssetManager::GetNextCity(trip.starting_station);
    // The route has to serve both ends of the leg: with a start on routes 2 and 5 and a next city
    // on 5 alone, 5 is taken. If several fit, the last one stays.
    for (const int route : trip.StartingStation->route_id) {
        if (next->liesOn(route)) trip.route_id = route;
    }
    trip.number_of_stations = AllAssetManager::GetAvailableCity() - 1;
}

}  // namespace

void DriveConfirmationController::Awake() {
    minus->onClick.add([this] { changeCarsBy(-1); });
    plus->onClick.add([this] { changeCarsBy(1); });
    begin->onClick.add(this, &DriveConfirmationController::onNextButtonPressed);
    // The loop runs over copies and the shop handler keeps one, so the layout has to fill both
    // options before this point.
    for (const HeadingSampleCard& option : {singleHeading, doubleHeading}) {
        option.toggle->onValueChanged.add([this](bool) { TrainFormation(); });
        option.button->onClick.add(
            [this, option] { shell().openShop(PermitCategory::Feature, option.permitid); });
    }
}

void DriveConfirmationController::onOpen() {
    GameData& trip = *Game::gameData;
    const AllAssetManager& catalogue = *MainController::allAssetManager;
    // The shell has just shown Next for this step; here the begin button takes its place.
    menuFrame().hideNext();
    trip.currentStationIndex = trip.targetStationIndex = 0;
    catalogue.UpdateCityStateRotate(trip.StationList);
    timetable->show(TimetableFor::freeDrive);

    // Goods trains go back to 7 cars at each opening. The buttons can still change that within the
    // limits.
    if (catalogue.recordOf<CoachClass>(trip.coach_id)->coachType == CoachType::Goods)
        trip.number_of_cars = kGoodsCars;
    showOption(singleHeading);
    showOption(doubleHeading);
    // Comes after the switches are set, because it reads them.
    TrainFormation();

    DriverData::SerializedDriverData();
    MainController::AnalyticsScreen("Drive", "Conformation");
}

void DriveConfirmationController::onNextButtonPressed() {
    GameData& trip = *Game::gameData;
    MainController::AnalyticsScreen("Drive", "GameStart");
    ++MainController::gameplayed;
    // The first leg begins at starting_station, and its route has to be known before the scene
    // opens.
    selectFirstLeg(trip);
    trip.ClearData();
    PlayerHistory::MostUsedStation(trip.StationList);
    PlayerHistory::MostUsedTrain(trip.engine_id);
    MainController::dynamicLoad->OpenScene(kDriveScene);
}

void DriveConfirmationController::onBackButtonPressed() {
    shell().goTo(DriveSubScreenNames::time);
}

void DriveConfirmationController::changeCarsBy(int change) {
    int& cars = Game::gameData->number_of_cars;
    // At 9 cars a further plus stays at 9, and at 5 a minus stays at 5.
    cars = std::clamp(cars + change, kFewestCars, kMostCars);
    TrainFormation();
}

void DriveConfirmationController::TrainFormation() {
    GameData& trip = *Game::gameData;
    trip.is_OnlyEngine = singleHeading.toggle->isOn();
    trip.is_DoubleEngine = doubleHeading.toggle->isOn();
    coachCountGO->setActive(!trip.is_OnlyEngine);
    No_of_Coach->text = std::to_string(trip.number_of_cars);
    minus->interactable = trip.number_of_cars > kFewestCars;
    plus->interactable = trip.number_of_cars < kMostCars;

    const int engines = trip.is_DoubleEngine ? 2 : 1;
    // Two engines with 7 cars make 9 vehicles; with the locomotive-only switch on as well, 2.
    // number_of_cars keeps its value meanwhile, so the cars return when the switch goes off.
    const int vehicles = engines + (trip.is_OnlyEngine ? 0 : trip.number_of_cars);
    // Without this the new train would be drawn behind the old one.
    theme::clear(*FormationLayout);
    int total_weight = 0;
    for (int vehicle = 0; vehicle < vehicles; ++vehicle) {
        // The engines come first, so an index below their number is a locomotive. Two of 80 and
        // five cars of 40 would total 360.
        const int weight = weightOf(vehicle < engines ? trip.engine_id : trip.coach_id);
        buildFormationCard(*FormationLayout, vehicle < engines, weight);
        total_weight += weight;
    }
    totalWeightText->text = std::to_string(total_weight);
}

}  // namespace velmora
