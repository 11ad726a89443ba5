/*
 * Builds the one screen that serves as both origin and destination step. The heading and the trip
 * types share a column, and the controller's `onOpen` shows one or the other. The station grid
 * stays empty here; `showStations` fills it through `buildStationCard` each time the list changes.
 */
#include "menus/free_drive/route/route_step_layout.h"

#include "menus/trip_cards/thumbnail_layout.h"
#include "menus/trip_cards/trip_cards_layout.h"

namespace velmora {

using namespace theme;

namespace {

constexpr float kOptionsHeight = 104;

// The lock is a child of its button, and `setTripType` shows it only while the type's permit is
// missing.
TripTypeSwitch tripTypeSwitch(Node options, const char* name, const char* key, const char* symbol) {
    const Node choice = button(options, name, key, symbol).height(kOptionsHeight).flex();
    return {choice, icon(choice, "lock", 32).color(kRed).named("Locked")};
}

void addTripTypes(Node step, DriveRouteController& controller) {
    const Node options = row(step, "TripTypes").height(kOptionsHeight);
    controller.subOptionParemt = options;
    // The order matters: the controller turns places 0, 1 and 2 into trip types by number.
    controller.subOption = {tripTypeSwitch(options, "SingleTrip", "Single Trip", "east"),
                            tripTypeSwitch(options, "RoundTrip", "Round Trip", "sync_alt"),
                            tripTypeSwitch(options, "MultiTrip", "Multi Trip", "alt_route")};
    controller.plusSign =
        button(options, "AddLeg", "Second leg", "add").color(kYellow).size(340, kOptionsHeight);
    controller.secondDestination =
        summaryCard(options, "SecondDestination", "Second leg").width(340);
    // This card takes over from the destination card when the second leg starts, so it can keep
    // its editing state throughout.
    controller.secondDestination->setEditing(true);
}

}  // namespace

ScreenType& buildRouteStep(Node step) {
    auto& controller = step.asColumn(kMargin).add<DriveRouteController>();
    controller.originText = label(step, "Where does your trip begin?", Role::Heading).margin(4, -8);
    addTripTypes(step, controller);
    controller.noDestinationText = label(step, "ZRL_NoDestination").centreText().height(300);
    controller.fromGridContent = scrollingCards(grid(step, "Stations", 4, 280)).flex();
    return controller;
}

// Name and picture are left for `showStations` to set, along with the press handler.
DriveRouteCard buildStationCard(Node grid) {
    const Node sheet = cardButton(grid, "Card").asColumn(8).padding(12);
    const Node view = thumbnail(sheet).picture;
    return {.station = sheet,
            .stationName = text(sheet, "Name", Role::Strong).height(48).margin(8, 0),
            .country = view};
}

}  // namespace velmora
