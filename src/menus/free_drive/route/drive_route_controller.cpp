/*
 * Runs both route steps with one list of station cards; `choosesOrigin()` reads the shell's
 * current step to tell which of the two is meant. A pressed card goes through `choose`, which
 * writes the origin to the trip record at once but keeps the way to a destination in `leg`. The
 * plus button keeps that path in `premultiCities` and starts another leg from its end. Next at the
 * destination joins the legs into the trip's `StationList`, without which `firstOpenStep` does not
 * get past this step.
 */
#include "menus/free_drive/route/drive_route_controller.h"

#include "core/app/main_controller.h"
#include "core/route_map/route_info.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "menus/free_drive/route/reachable_stations.h"
#include "menus/free_drive/route/route_step_layout.h"
#include "menus/trip_cards/drive_route_pair_card.h"
#include "progression/permits/permit_controller.h"
#include "progression/permits/permit_ids.h"

namespace velmora {

namespace {

/// By `TripType`, from `singleTrip` on; 0 for none.
constexpr std::array kTripTypePermits{0, permitIdOf(FeaturePermitType::RoundTrip),
                                      permitIdOf(FeaturePermitType::MultiTrip)};

// The counterpart of the shift in `permitFor`: button 0 stands for the type of value 1, whose
// permit is at place 0 again.
constexpr TripType tripTypeAt(std::size_t index) {
    return static_cast<TripType>(index + 1);
}

int permitFor(TripType type) {
    // A type of value 0 would wrap around in the subtraction and make `at` throw.
    return kTripTypePermits.at(static_cast<std::size_t>(type) - 1);
}

bool isLocked(TripType type) {
    return permitFor(type) != 0 && !MainController::permitController->owns(permitFor(type));
}

// Weather and time go too, so a new origin cannot carry the player past the later steps on old
// choices.
void resetRoute(GameData& trip) {
    trip._tripType = TripType::none;
    trip.StationList.clear();
    trip.starting_station = trip.ending_station = 0;
    trip.StartingStation = trip.EndingStation = nullptr;
    trip.weather = kNotChosen;
    trip.start_time = kNotChosen;
}

/// A station that cannot be used shows what it lacks.
Sprite pictureOf(const CityClass& station) {
    const NextFace access = accessToStation(station);
    if (access == NextFace::next) return station.cityThumbImage;
    return access == NextFace::unlock ? "lock" : "download";
}

std::vector<Ref<CityClass>> allStations() {
    // A copy, so that dropping the junctions leaves the shared route data whole.
    std::vector<Ref<CityClass>> stations = MainController::routeInfo->cities;
    std::erase_if(stations, [](const Ref<CityClass>& node) { return node->isJunction(); });
    return stations;
}

}  // namespace

void DriveRouteController::Awake() {
    for (std::size_t index = 0; index < subOption.size(); ++index) {
        subOption[index].button->onClick.add(
            [this, index] { onTripTypePressed(tripTypeAt(index)); });
    }
    plusSign->onClick.add(this, &DriveRouteController::startSecondLeg);
}

void DriveRouteController::onOpen() {
    originText->setActive(choosesOrigin());
    subOptionParemt->setActive(!choosesOrigin());
    MainController::AnalyticsScreen("Drive",
                                    choosesOrigin() ? "FromRoute_Selection" : "ToRoute_Selection");
    if (choosesOrigin()) {
        resetRoute(*Game::gameData);
        showStations(allStations());
        // The origin of the last trip comes back with it: the saved destination is a place in
        // the list of what that origin reaches, and would otherwise name another station.
        if (!listed.empty()) {
            const int saved = MainController::driverData.routeSelection.driveFromRoute;
            // The list may be shorter than when the place was saved: a saved 12 with 8 stations
            // gives 7. An empty list must be ruled out before this, as the upper bound would be
            // -1, below the lower one.
            const int index = std::clamp(saved, 0, static_cast<int>(listed.size()) - 1);
            choose(index);
            fromGridContent->reveal(routesButton.at(static_cast<std::size_t>(index))->object());
        }
    } else {
        // With the stored path gone, `firstOpenStep` stops at the destination until Next is
        // pressed. The type is set before the first leg starts, because `choose` reads it to
        // decide whether to save the destination.
        Game::gameData->StationList.clear();
        setTripType(TripType::singleTrip);
        startFirstLeg();
    }
}

void DriveRouteController::onNextButtonPressed() {
    if (choosesOrigin()) {
        shell().goTo(DriveSubScreenNames::torooute);
    } else if (!leg.empty()) {
        // Stored before the move, since `goTo` falls back to this step while the trip has no
        // station list.
        storeTrip();
        shell().goTo(DriveSubScreenNames::weather);
    }
}

void DriveRouteController::onBackButtonPressed() {
    shell().goTo(choosesOrigin() ? DriveSubScreenNames::coach : DriveSubScreenNames::fromroute);
}

void DriveRouteController::showStations(Stations stations) {
    listed = std::move(stations);
    theme::clear(fromGridContent->object());
    fromGridContent->scrollTo(0);
    // Cards, `routesButton` and `listed` are renewed together, because one index serves for all of
    // them.
    routesButton.clear();
    noDestinationText->setActive(listed.empty());
    for (int index = 0; const Ref<CityClass>& station : listed) {
        const DriveRouteCard card = buildStationCard(fromGridContent->object());
        card.station->object().name = card.stationName->text = station->name();
        card.country->sprite = pictureOf(*station);
        // Each handler holds its own copy of the index: 0 for the first card, 1 for the second.
        card.station->onClick.add(this, [this, at = index++] { choose(at); });
        routesButton.push_back(card.station);
    }
}

void DriveRouteController::choose(int index) {
    GameData& trip = *Game::gameData;
    RouteSelection& saved = MainController::driverData.routeSelection;
    const Ref<CityClass> station = listed.at(static_cast<std::size_t>(index));
    const NextFace access = accessToStation(*station);
    theme::selectOnly(routesButton, index);
    shell().setAccess(access, PermitCategory::Location, station->permitId);

    if (choosesOrigin()) {
        saved.driveFromRoute = index;
        // An unusable station leaves the pointer null, which keeps `firstOpenStep` at the origin.
        // Its id is written all the same.
        trip.StartingStation = access == NextFace::next ? station : nullptr;
        trip.starting_station = station->stationid;
    } else {
        // A multi trip leaves the saved place alone, since its index may belong to the list of the
        // second leg.
        if (trip._tripType != TripType::multiTrip) saved.driveToRoute = index;
        leg = usablePath(leg_start, station);
    }
    const bool second_leg = !choosesOrigin() && !premultiCities.empty();
    DriveRoutePairCard& summary =
        second_leg ? *secondDestination : shell().summaryOf(shell().step());
    if (const Ref<Permit> permit = MainController::permitController->GetPermit(station->permitId)) {
        summary.show(*permit, access);
    } else {
        summary.show(station->name(), station->cityThumbImage, access);
    }
}

void DriveRouteController::onTripTypePressed(TripType type) {
    const TripType before = Game::gameData->_tripType;
    if (type == before) return;
    // The current type stays in force while the shop opens.
    if (isLocked(type)) return shell().openShop(PermitCategory::Feature, permitFor(type));
    setTripType(type);
    // Leaving a multi trip starts over, which drops its second leg. Going from single to round
    // trip keeps the path already chosen.
    if (before == TripType::multiTrip) startFirstLeg();
}

void DriveRouteController::setTripType(TripType type) {
    Game::gameData->_tripType = type;
    for (std::size_t index = 0; index < subOption.size(); ++index) {
        theme::setSelected(*subOption[index].button, tripTypeAt(index) == type);
        subOption[index].lock->setActive(isLocked(tripTypeAt(index)));
    }
    plusSign->object().setActive(type == TripType::multiTrip);
}

void DriveRouteController::startFirstLeg() {
    // Emptied before the list is built, because `choose` takes a filled `premultiCities` to mean
    // the second leg.
    premultiCities.clear();
    secondDestination->object().setActive(false);
    shell().summaryOf(DriveSubScreenNames::torooute).setEditing(true);
    showDestinationsFrom(Game::gameData->StartingStation);
}

void DriveRouteController::startSecondLeg() {
    if (leg.empty()) return;
    // Kept before `showDestinationsFrom` clears `leg`. With the plus button hidden, a trip stays
    // at two legs.
    premultiCities = leg;
    plusSign->object().setActive(false);
    shell().summaryOf(DriveSubScreenNames::torooute).setEditing(false);
    showDestinationsFrom(premultiCities.back());
}

void DriveRouteController::showDestinationsFrom(Ref<CityClass> start) {
    leg_start = start;
    // If no destination turns up below, `leg` stays empty and Next does nothing.
    leg.clear();
    Stations destinations = reachableStations(start, stopLimit());
    // Being found by the walk does not guarantee a path, as the walk can mix next and previous
    // connections. Dropping such stations here means that `choose` gets a path for each
    // destination listed.
    std::erase_if(destinations, [&](Ref<CityClass> end) { return usablePath(start, end).empty(); });
    showStations(std::move(destinations));
    if (listed.empty()) return;
    const int saved = MainController::driverData.routeSelection.driveToRoute;
    // A saved 5 with three destinations gives 2, which `choose` then saves in its place unless
    // this is a multi trip.
    const int index = std::min(saved, static_cast<int>(listed.size()) - 1);
    choose(index);
    fromGridContent->reveal(routesButton.at(static_cast<std::size_t>(index))->object());
}

// Needs a `leg` that is not empty, which `onNextButtonPressed` checks.
void DriveRouteController::storeTrip() {
    GameData& trip = *Game::gameData;
    Stations stations = premultiCities;
    // The second leg begins where the first ended, so its first station is skipped: A, B, C and C,
    // D give A, B, C, D.
    stations.insert(stations.end(), leg.begin() + (stations.empty() ? 0 : 1), leg.end());
    // The way back leaves out the turning point: A, B, C becomes A, B, C, B, A, and the ending
    // station is then the origin.
    if (trip._tripType == TripType::roundtrip)
        stations.insert(stations.end(), leg.rbegin() + 1, leg.rend());

    trip.StationList.clear();
    for (const Ref<CityClass>& station : stations) trip.StationList.push_back({station});
    trip.EndingStation = stations.back();
    trip.ending_station = trip.EndingStation->stationid;
}

}  // namespace velmora
