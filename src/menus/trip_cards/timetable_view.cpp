/*
 * Lists the stops of the trip record and keeps their times current. `show` clears the old rows,
 * resets the stop states at the ends, draws up the timetable, and then adds the rows and fills in
 * their times. A switch writes to the trip record and calls `showTimes`, which reschedules and
 * rewrites the existing rows without building them again. Row, stop and timer entry are matched by
 * index, so the stop list must not change its order or length while the rows stand.
 */
#include "menus/trip_cards/timetable_view.h"

#include "core/localization/localization_manager.h"
#include "core/route_map/city_class.h"
#include "core/trip/game_data.h"
#include "core/trip/timetable.h"
#include "driving/game.h"
#include "menus/trip_cards/trip_cards_layout.h"

namespace velmora {

namespace {

constexpr auto kNoTime = "---";

/// The train cannot run through a station at which it reverses or changes route on any visit.
bool mustStopAt(Ref<CityClass> city) {
    // The whole list is searched because a city can occur more than once: if the train passes
    // through it at stop 2 and reverses there at stop 5, both rows are locked.
    return std::ranges::any_of(Game::gameData->StationList, [&](const StationListClass& stop) {
        return stop.city == city &&
               (stop.stopState == StopState::change || stop.stopState == StopState::rotate);
    });
}

}  // namespace

void TimetableView::show(TimetableFor planned_by) {
    GameData& trip = *Game::gameData;
    planner = planned_by;
    theme::clear(stopGridContent->object());
    stopGridContent->scrollTo(0);
    rows.clear();
    // Done before the timetable is drawn up, so that a `skip` left at what is now an end no longer
    // counts.
    for (std::size_t index = 0; index < trip.StationList.size(); ++index) {
        if (isOrigin(index) || isDestination(index))
            trip.StationList[index].stopState = StopState::none;
    }
    drawUpTimetable(trip);
    for (std::size_t index = 0; index < trip.StationList.size(); ++index) addRow(index);
    showTimes();
}

bool TimetableView::isOrigin(std::size_t index) const {
    const GameData& trip = *Game::gameData;
    // Free drive goes by position, so a round trip A, B, A still has its origin at index 0 and its
    // destination at index 2.
    if (planner == TimetableFor::freeDrive) return index == 0;
    return trip.StationList.at(index).city->stationid == trip.starting_station;
}

bool TimetableView::isDestination(std::size_t index) const {
    const GameData& trip = *Game::gameData;
    if (planner == TimetableFor::freeDrive) return index + 1 == trip.StationList.size();
    // Where a career trip starts and ends at the same station, a stop there counts as the origin.
    return !isOrigin(index) && trip.StationList.at(index).city->stationid == trip.ending_station;
}

void TimetableView::addRow(std::size_t index) {
    const StationListClass& stop = Game::gameData->StationList[index];
    const bool may_skip = planner == TimetableFor::freeDrive;
    const bool is_end = isOrigin(index) || isDestination(index);
    const DriverConformationCard& card = rows.emplace_back(buildStopRow(stopGridContent->object()));
    card.row->name = "Stop" + std::to_string(index);
    card.stationName->text = stop.city->name();
    // An end shows its label and a career stop on the way shows dashes. A free-drive stop on the
    // way hides this text and shows the switch instead.
    card.Info->text =
        is_end ? LocalizationManager::GetLocalizedValue(index == 0 ? "Origin" : "Destination")
               : kNoTime;
    card.Info->object().setActive(is_end || !may_skip);

    card.selection->object().setActive(!is_end && may_skip);
    // Locked where the train must stop: the listener below writes `none` or `skip`, which would
    // overwrite a `change` or `rotate`.
    card.selection->interactable = !mustStopAt(stop.city);
    // Set before the listener is added, so that showing the state cannot write to the trip.
    card.selection->show(stop.stopState != StopState::skip);
    // Captures the index and not `stop`, which refers into the list and would dangle if the list
    // were reallocated.
    card.selection->onValueChanged.add(this, [this, index](bool stops_there) {
        Game::gameData->StationList.at(index).stopState =
            stops_there ? StopState::none : StopState::skip;
        showTimes();
    });
}

void TimetableView::showTimes() {
    GameData& trip = *Game::gameData;
    // Times are worked out again first, since skipping one stop can affect the others.
    scheduleStops(trip);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool skipped = trip.StationList.at(i).stopState == StopState::skip;
        const bool first = isOrigin(i);
        const bool last = isDestination(i);
        const TimerData& times = trip.timerData.at(i);
        // The origin has no arrival, the destination no departure, and a skipped stop shows dashes
        // for both.
        rows[i].arrivalTime->text = skipped || first ? kNoTime : clockText(times.arrivalData);
        rows[i].depatureTime->text = skipped || last ? kNoTime : clockText(times.depatureData);
        // The ends are tested before `skipped`, so they keep their own markers.
        rows[i].marker->sprite = first     ? "trip_origin"
                                 : last    ? "place"
                                 : skipped ? "radio_button_unchecked"
                                           : "circle";
    }
}

}  // namespace velmora
