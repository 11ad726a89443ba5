/*
 * Prepares a chosen career scenario for driving and starts it. Opening the page takes the stops
 * that the map put into the shared trip data, marks those to run through, lowers the objectives to
 * match, and then fills the cards and the list. The play button readies the trip and either opens
 * the drive scene or shows a rewarded advert first. Closing empties the stops, so they must be set
 * again before the page is next opened.
 */
#include "menus/career/career_confirmation_screen_controller.h"

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localized_text.h"
#include "core/route_map/city_class.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "menus/trip_cards/drive_route_pair_card.h"
#include "menus/trip_cards/timetable_view.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/agendas/objective_layout.h"
#include "progression/permits/permit_controller.h"
#include "services/ad_script.h"
#include "theme/containers.h"

namespace velmora {

namespace {

constexpr int kFewestCars = 5;
constexpr int kMostCars = 9;
/// How far the page travels as it comes in.
constexpr float kSlide = 1920;

const AllAssetManager& catalogue() {
    return *MainController::allAssetManager;
}

// Stops in these states are never turned into skipped ones, whatever the coaches allow.
bool mustStop(StopState state) {
    return state == StopState::change || state == StopState::rotate;
}

DriveRoutePairCard& card(const std::array<Ref<DriveRoutePairCard>, kSelectionCards>& cards,
                         selectionCardTypes type) {
    return *cards.at(static_cast<std::size_t>(type));
}

// A permit that is not found leaves the card as it was.
void showPermit(DriveRoutePairCard& shown, int permit_id) {
    if (const Ref<Permit> permit = MainController::permitController->GetPermit(permit_id)) {
        shown.show(*permit);
    }
}

}  // namespace

void CareerConfirmationScreenController::Awake() {
    play->onClick.add(this, &CareerConfirmationScreenController::onNextButtonPressed);
}

void CareerConfirmationScreenController::onOpen() {
    GameData& trip = *Game::gameData;
    trip.is_OnlyEngine = false;
    trip.is_DoubleEngine = false;
    trip.timerData.clear();
    trip.targetStationIndex = 0;
    trip.currentStationIndex = 0;
    startRoutine(slideIn(kSlide));
    // This must come before ArrangeAgendas(): it settles which stops are skipped and lowers the
    // targets that the objective cards then show.
    StationListGeneration();
    selectionDataCardDetails();
    ArrangeAgendas();
    menuFrame().hideNext();
    menuFrame().bottomBarText->text =
        LocalizationManager::GetLocalizedValue("ZRL_CareerConfirmTitle");
    trip._tripType = TripType::singleTrip;
    MainController::lastPlayedCareer = true;
    StatusCheck();
    MainController::AnalyticsScreen("Career ", "CareerConformation");
}

void CareerConfirmationScreenController::StationListGeneration() {
    GameData& trip = *Game::gameData;
    std::vector<StationListClass>& stops = trip.StationList;
    const CoachClass& coaches = *catalogue().recordOf<CoachClass>(trip.coach_id);
    const std::size_t count = stops.size();
    catalogue().UpdateCityStateRotate(stops);
    // The trip begins here, so any state that the update gave the first stop is dropped. The test
    // guards front() on an empty list.
    if (!stops.empty()) stops.front().stopState = StopState::none;

    // Half of a whole number of stops goes to the even one.
    const float allowed =
        std::nearbyint(static_cast<float>(coaches.percentage) * static_cast<float>(count) / 100);
    int candidates = 0;
    for (std::size_t k = 0; k < count; ++k) {
        StationListClass& stop = stops[k];
        // Both ends of the trip are kept as stops. Writing k + 1 != count avoids count - 1, which
        // would wrap round for an empty list.
        const bool on_the_way = k != 0 && k + 1 != count && !mustStop(stop.stopState);
        // Goods trains run through every stop on the way that they are not forced to make; neither
        // the draw nor the allowance applies to them.
        if (coaches.coachType == CoachType::Goods) {
            if (on_the_way) stop.stopState = StopState::skip;
            continue;
        }
        const int draw = random::range(0, 3);
        // A stop has one chance in three of being a candidate. The counter rises only when the
        // first two tests pass, and before it is compared: with an allowance of 4, the first three
        // candidates are skipped and the fourth is not. An allowance of 0 or 1 skips none.
        if (on_the_way && draw == 2 && allowed > static_cast<float>(++candidates)) {
            stop.stopState = StopState::skip;
        }
    }
    timetable->show(TimetableFor::career);
    fitTargetsToStops();
}

// The starting station is not a stop made, hence the 1 taken off: 6 stations with 2 skipped give
// 3. A planned target of 5 becomes 3, and one of 2 stays. Each pass starts from plannedTarget, so
// a short draw does not lower the target for later openings.
void CareerConfirmationScreenController::fitTargetsToStops() {
    const auto& stops = Game::gameData->StationList;
    const auto made = static_cast<float>(
        std::ranges::count_if(stops,
                              [](const auto& stop) { return stop.stopState != StopState::skip; }) -
        1);
    for (const std::shared_ptr<Agenda>& agenda : Game::gameData->activeAgendas) {
        if (countsStops(agenda->agendaName))
            agenda->numbericalTarget = std::min(agenda->plannedTarget, made);
    }
}

void CareerConfirmationScreenController::selectionDataCardDetails() {
    using enum selectionCardTypes;
    const GameData& trip = *Game::gameData;
    const auto& cards = SelectionDetailsCards;
    showPermit(card(cards, origin), trip.StartingStation->permitId);
    showPermit(card(cards, destination), trip.EndingStation->permitId);
    // weatherId and timeId already hold permit ids, which the map page looked up from the
    // scenario's packages. They are not package ids.
    showPermit(card(cards, weather), trip.weatherId);
    showPermit(card(cards, time), trip.timeId);

    // A locomotive with coaches of its own is shown by its coach set.
    const EngineClass& engine_record = *catalogue().recordOf<EngineClass>(trip.engine_id);
    if (engine_record.coach_Permit > 0) {
        showPermit(card(cards, engine), engine_record.coach_Permit);
    } else {
        card(cards, engine)
            .show(engine_record.nameValue,
                  catalogue().GetAssetFromID(trip.engine_id)->ThumbnailImage);
    }
    // These two cards are not filled for a career trip, so they are hidden.
    card(cards, coach).object().setActive(false);
    card(cards, payload).object().setActive(false);
}

void CareerConfirmationScreenController::ArrangeAgendas() {
    // The cards and the list of references to them are emptied together, or reopening the page
    // would add a second set.
    theme::clear(*ObjectiveLayout);
    objectiveList.clear();
    for (const std::shared_ptr<Agenda>& agenda : Game::gameData->activeAgendas) {
        ObjectiveClass& objective = buildObjectiveCard(*ObjectiveLayout);
        objective.show(*agenda);
        objective.status->setActive(false);
        objectiveList.push_back(objective);
    }
}

void CareerConfirmationScreenController::StatusCheck() {
    LocalizedText& shown = *status->object().component<LocalizedText>();
    shown.key = "ZRL_Begin";
    if (AdScript::instance) AdScript::instance->LoadRewardsAds();
    if (needsAdvert()) shown.key = "WATCH AD TO PLAY";
    // The key is settled first, since the text is refreshed from it here.
    shown.Language();
}

// Without an advert service this is false, so a rewarded scenario then starts directly.
bool CareerConfirmationScreenController::needsAdvert() {
    return AdScript::instance && shell().currentScenario && shell().currentScenario->isRewards;
}

void CareerConfirmationScreenController::onClose() {
    GameData& trip = *Game::gameData;
    trip.timerData.clear();
    trip.StationList.clear();
}

void CareerConfirmationScreenController::onBackButtonPressed() {
    onClose();
}

void CareerConfirmationScreenController::onNextButtonPressed() {
    GameData& trip = *Game::gameData;
    // A leg needs two stations, and front() below needs at least one.
    if (trip.StationList.size() < 2) return;
    if (AdScript::instance) AdScript::instance->LoadRewardsAds();
    MainController::AnalyticsScreen("Career", "CareerGameStart");
    Game::gamemode = GameMode::career_mode;
    // The scenario and the number of cars are set after this call, so that it cannot clear them.
    trip.ClearData();
    PlayerHistory::MostUsedTrain(trip.engine_id);
    PlayerHistory::MostUsedStation(trip.StationList);
    trip.careerData = shell().currentScenario;
    // The upper bound is exclusive, so the 1 added makes 9 cars possible.
    trip.number_of_cars = random::range(kFewestCars, kMostCars + 1);
    // The scenario's route and count of stops stand; only the first leg's stations are set.
    AllAssetManager::GetNextCity(trip.StationList.front().city->stationid);
    // The agendas are shared with the scenario, so a status left by an earlier run would still be
    // there.
    for (const std::shared_ptr<Agenda>& agenda : trip.activeAgendas) {
        agenda->agendaStatus = AgendaStatus::incomplete;
    }
    // This scenario plays after a rewarded advert; its reward opens the drive.
    if (needsAdvert()) return AdScript::instance->ShowRewardsAds();
    ++MainController::gameplayed;
    MainController::dynamicLoad->OpenScene(kDriveScene);
}

}  // namespace velmora
