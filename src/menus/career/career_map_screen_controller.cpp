/*
 * Lets the player pick a career scenario and copies the choice into the shared trip data that the
 * confirmation page and the drive read. Opening the page builds one card per scenario and selects
 * the stored choice, or else the first. Each selection runs from ChangeScenario() through
 * SetScenario() to checkContent(), which decides whether the next button begins, buys or
 * downloads. The permit found there is kept until the button is pressed, when it tells the shop
 * what to open.
 */
#include "menus/career/career_map_screen_controller.h"

#include <fmt/core.h>

#include <ranges>

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/localization/localization_manager.h"
#include "core/localization/measures.h"
#include "core/route_map/city_class.h"
#include "core/route_map/route_info.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "menus/career/career_screen_layout.h"
#include "menus/career/network_diagram.h"
#include "menus/trip_cards/drive_route_pair_card.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/type/letter_case.h"
#include "progression/permits/permit_controller.h"
#include "progression/permits/shop/permit_screen_controller.h"
#include "theme/theme.h"

namespace velmora {

namespace {

constexpr auto kChoiceKey = "SetSenario";
/// How far the pages travel as the confirmation comes and goes.
constexpr float kSlide = 1920;
constexpr float kUnitsPerKilometreShown = 1000;

const AllAssetManager& catalogue() {
    return *MainController::allAssetManager;
}

PermitController& permits() {
    return *MainController::permitController;
}

// Gives an empty text when there is no such permit, so cards can be filled without a test.
std::string permitName(int permit_id) {
    const Ref<Permit> permit = permits().GetPermit(permit_id);
    return permit ? localised(permit->name()) : std::string();
}

// Several ids in a scenario name packages, while the shop and the cards work with permits; this
// leads from one to the other, with 0 when the package is not in the catalogue.
int permitOfPackage(int package_id) {
    const Ref<AssetBundleClass> package = catalogue().GetAssetFromID(package_id);
    return package ? package->PermitId : 0;
}

/// Up to two decimals, without trailing zeros or a leading one: 970 units read ".97 km".
std::string distanceText(float units) {
    std::string shown =
        measures::decimal(measures::distanceFigure(units / kUnitsPerKilometreShown));
    // The size test keeps a distance of plain "0" from becoming an empty text.
    if (shown.starts_with("0") && shown.size() > 1) shown.erase(0, 1);
    return measures::distanceWithUnit(shown);
}

// Keeps the order of the scenario's ids, so front() is the origin and back() the destination.
// Callers read both, so a scenario needs at least one station.
AllAssetManager::Stations stationsOf(const SimulationData& scenario) {
    AllAssetManager::Stations stations;
    for (const int id : scenario.stationIDs) stations.push_back(catalogue().GetCityClassFromID(id));
    return stations;
}

// The table below is indexed by the value of the face, so its rows must stay in the order of
// `NextFace`.
struct NextLook {
    NextFace face;
    const char* key;
};

/// By `NextFace`.
constexpr std::array<NextLook, 3> kStatus{
    {{NextFace::next, "ZRL_Begin"}, {NextFace::unlock, "BUY"}, {NextFace::download, "DOWNLOAD"}}};

bool isPresent(int package_id) {
    const Ref<AssetBundleClass> package = catalogue().GetAssetFromID(package_id);
    return package && package->isPresent();
}

}  // namespace

void CareerMapScreenController::onOpen() {
    // No index equals -1, so the first ChangeScenario() after the cards are rebuilt is never taken
    // for a repeated choice, even when it picks the same scenario as before.
    perviousScenarioSelection = -1;
    object().setLocalPosition(Vec3(0));
    // The distance is negative so that the page comes back from the side opposite to the one the
    // confirmation enters from.
    if (shell().previousPage() == CareerSubScreenNames::conformation)
        startRoutine(slideIn(-kSlide));
    menuFrame().bottomBarText->text = localised("ZRL_CareerMapTitle");
    ArrangeScenarioButtons();
}

void CareerMapScreenController::onClose() {
    destroyPreviousScenarioButtons();
}

// The card objects and the references to them go together; otherwise the list would still hold
// cards that have been cleared away.
void CareerMapScreenController::destroyPreviousScenarioButtons() {
    theme::clear(scenarioParent->object());
    simulationButtons.clear();
}

void CareerMapScreenController::ArrangeScenarioButtons() {
    destroyPreviousScenarioButtons();
    const auto& scenarios = MainController::simulationData.simulations;
    for (std::size_t index = 0; index < scenarios.size(); ++index) {
        const std::shared_ptr<SimulationData>& scenario = scenarios[index];
        const AllAssetManager::Stations stations = stationsOf(*scenario);
        CareerButton& card = buildScenarioCard(scenarioParent->object());
        card.object().name = "Scenario" + std::to_string(index);
        card.data = scenario;
        if (const Ref<AssetBundleClass> train = catalogue().GetAssetFromID(scenario->trainID))
            card.trainIcon->sprite = train->ThumbnailImage;
        card.distance->text = distanceText(AllAssetManager::TraverseTimeTravelCity(stations));
        card.levelNumber->text = std::to_string(scenario->no_of_Level);
        card.station->text =
            permitName(stations.front()->permitId) + "\n" + permitName(stations.back()->permitId);
        // The index is captured by value, because the loop variable is gone by the time the card
        // is clicked. It is also the card's position in simulationButtons, so cards must be added
        // in the order of the scenarios.
        card.simulationB->onClick.add([this, index] { ChangeScenario(static_cast<int>(index)); });
        simulationButtons.push_back(card);
    }
    emptyNote->setActive(scenarios.empty());
    diagram->arrangeMapDots({});
    // ChangeScenario() would fail on an empty list, so the page stops here with its note shown and
    // no next button.
    if (scenarios.empty()) {
        menuFrame().hideNext();
        return;
    }
    scenarioParent->scrollTo(0);
    const int stored = preferences::getInt(kChoiceKey);
    // The stored index may come from a longer list: 7 is replaced by 0 when there are 5 scenarios.
    // A negative value is ruled out before the cast to an unsigned type.
    ChangeScenario(stored >= 0 && static_cast<std::size_t>(stored) < scenarios.size() ? stored : 0);
}

void CareerMapScreenController::ChangeScenario(int index) {
    // Clicking the selected card again changes nothing, which spares rebuilding the trip data and
    // the diagram.
    if (index == perviousScenarioSelection) return;
    for (const Ref<CareerButton>& card : simulationButtons)
        theme::setSelected(*card->simulationB, false);
    const CareerButton& chosen = *simulationButtons.at(static_cast<std::size_t>(index));
    theme::setSelected(*chosen.simulationB, true);
    scenarioParent->reveal(chosen.object());
    SetScenario(chosen.data);
    preferences::setInt(kChoiceKey, index);
    perviousScenarioSelection = index;
}

void CareerMapScreenController::SetScenario(const std::shared_ptr<SimulationData>& data) {
    const SimulationData& scenario = *data;
    const AllAssetManager::Stations stations = stationsOf(scenario);
    const auto detail = [this](ScenarioDetail which) -> DriveRoutePairCard& {
        return *details.at(static_cast<std::size_t>(which));
    };
    detail(ScenarioDetail::origin).show(stations.front()->name(), "trip_origin");
    detail(ScenarioDetail::destination).show(stations.back()->name(), "place");
    detail(ScenarioDetail::train).show(permitName(permitOfPackage(scenario.trainID)), "train");
    detail(ScenarioDetail::weather).show(permitName(permitOfPackage(scenario.weather)), "cloud");
    detail(ScenarioDetail::time).show(permitName(permitOfPackage(scenario.time)), "schedule");
    // The origin is not counted as a stop, so 4 stations show 3. The trip's number_of_stations
    // below follows the same count.
    detail(ScenarioDetail::stops).show(std::to_string(stations.size() - 1), "linear_scale");

    GameData& trip = *Game::gameData;
    shell().currentScenario = data;
    Game::gamemode = GameMode::career_mode;
    trip.engine_id = scenario.trainID;
    trip.coach_id = scenario.coachID;
    // A career trip carries no payload of its own; one left by a free drive would not suit it.
    trip.payloadId = 0;
    trip.starting_station = scenario.stationIDs.front();
    trip.ending_station = scenario.stationIDs.back();
    trip.StartingStation = stations.front();
    trip.EndingStation = stations.back();
    trip.number_of_stations = static_cast<int>(stations.size()) - 1;
    trip.route_id = scenario.routeID;
    trip.start_time = scenario.time_Data;
    // The trip keeps the permit of the time package here, not the package id. For the weather it
    // keeps both the condition, 0 when there is no record, and the permit in weatherId.
    trip.timeId = permitOfPackage(scenario.time);
    const Ref<ConditionClass> weather = catalogue().recordOf<ConditionClass>(scenario.weather);
    trip.weather = weather ? weather->conditionId : 0;
    trip.weatherId = permitOfPackage(scenario.weather);
    // Only the pointers are copied: a target or status changed through the trip changes the
    // scenario's own agenda.
    trip.activeAgendas = scenario.activeAgendas;
    trip.StationList.clear();
    // No stop has a special state yet; the confirmation page works out the states from this list,
    // so it must hold the whole route in order.
    for (const Ref<CityClass>& city : stations) trip.StationList.push_back({city, StopState::none});

    checkContent(scenario);
    diagram->arrangeMapDots(scenario.stationIDs);
}

// Ownership comes first: a scenario whose permit is not owned offers the purchase, and its
// packages are not looked at. Otherwise train, coaches and routes are tested in turn, and
// _permitId ends as the permit to download with, or 0 when the scenario can begin.
void CareerMapScreenController::checkContent(const SimulationData& data) {
    _permitId = data.permitId;
    // An owned permit is cleared so that the next test takes the branch for content.
    if (_permitId > 0 && permits().owns(_permitId)) _permitId = 0;
    if (_permitId > 0) {
        face = NextFace::unlock;
    } else {
        _permitId = 0;
        if (!isPresent(data.trainID)) {
            _permitId = permitOfPackage(data.trainID);
        } else if (!isPresent(data.coachID)) {
            // Without its coaches the drive could not load either.
            _permitId = permitOfPackage(data.coachID);
        } else {
            const AllAssetManager::Stations stations = stationsOf(data);
            // Looks for routes that a station shares with any station after the origin, itself
            // included, and whose package is not on the device. Each find overwrites the one
            // before, so the station furthest along the trip supplies the permit.
            for (const Ref<CityClass>& from : stations) {
                for (const Ref<CityClass>& to : stations | std::views::drop(1)) {
                    for (const int route : from->route_id) {
                        if (to->liesOn(route) &&
                            !MainController::routeInfo->packageOf(route).isPresent()) {
                            _permitId = from->permitId;
                        }
                    }
                }
            }
        }
        face = _permitId >= 1 ? NextFace::download : NextFace::next;
    }
    // The shop's Back returns to the career only when the map sent the player there.
    PermitScreenController::previousScreenValue =
        face == NextFace::next ? kReadyScenario : kFromScenario;
    menuFrame().showNext(face);
    const NextLook& look = kStatus.at(static_cast<std::size_t>(face));
    menuFrame().nextButtonText->text = toUpperCase(localised(look.key));
    if (face == NextFace::next) menuFrame().nextButtonImage->sprite = "play_arrow";
}

// Acts on the face and permit that checkContent() left for the selected scenario. A ready scenario
// leads to the confirmation; otherwise the shop opens at the permit to buy or download.
void CareerMapScreenController::OnNextClicked() {
    // The shell may still hold a scenario from earlier, so the cards are tested as well.
    if (!shell().currentScenario || simulationButtons.empty()) return;
    if (face == NextFace::next) {
        shell().ShowSubScreen(CareerSubScreenNames::conformation);
        menuFrame().hideNext();
        return;
    }
    shell().ChangeButtonColor(2);
    PermitController::OpenPermitController(permits().GetPermitCategory(_permitId), _permitId);
}

}  // namespace velmora
