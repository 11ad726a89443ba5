/*
 * Lays out the last page of the free drive: the timetable on one side, and the formation card
 * above the begin button on the other. The widgets are stored in DriveConfirmationController,
 * which fills and switches them. Vehicles are not part of the fixed layout; the controller calls
 * buildFormationCard for them whenever the train changes.
 */
#include "menus/free_drive/confirmation/confirmation_step_layout.h"

#include "menus/free_drive/confirmation/drive_confirmation_controller.h"
#include "menus/trip_cards/trip_cards_layout.h"
#include "progression/permits/permit_ids.h"

namespace velmora {

using namespace theme;

namespace {

Node optionRow(Node sheet, std::string name, std::string key) {
    const Node entry = row(sheet, std::move(name), 8).height(kTouchSize + 4);
    label(entry, std::move(key)).flex();
    return entry;
}

// Puts the switch and its lock button in the same row. Both are built here, and the controller
// shows one of them depending on whether the permit is owned.
HeadingSampleCard permitOption(Node sheet, std::string name, std::string key,
                               FeaturePermitType feature) {
    const Node entry = optionRow(sheet, std::move(name), std::move(key));
    const Node lock = iconButton(entry, "Locked", "lock").flat();
    // Colour and size go to the button's first child, so this depends on how iconButton orders its
    // children.
    Node(lock.object().child(0)).color(kRed).size(40);
    return {permitIdOf(feature), toggleSwitch(entry, "Switch"), lock};
}

void addFormation(Node side, DriveConfirmationController& controller) {
    // Takes the height that the begin button leaves free.
    const Node sheet =
        card(side, "Formation").flex().asColumn(4).padding(kMargin, 0, kMargin, kGap);
    label(sheet, "FORMATION", Role::Caption).height(80);
    controller.FormationLayout = row(sheet, "Vehicles", 3).height(96).margin(0, 0, 0, 12);

    const Node cars = optionRow(sheet, "CarCount", "Number of cars");
    // The whole row is kept, so that caption, buttons and number vanish together for a locomotive
    // alone.
    controller.coachCountGO = cars;
    controller.minus = iconButton(cars, "FewerCars", "remove_circle_outline").flat();
    controller.No_of_Coach = text(cars, "Cars", Role::Heading).width(40).centreText();
    controller.plus = iconButton(cars, "MoreCars", "add_circle_outline").flat();
    controller.doubleHeading =
        permitOption(sheet, "DoubleHeading", "Double Heading", FeaturePermitType::DoubleHeading);
    controller.singleHeading =
        permitOption(sheet, "LocoOnly", "Loco Only", FeaturePermitType::LocoOnly);
    spacer(sheet);
    divider(sheet);
    controller.totalWeightText =
        text(optionRow(sheet, "Weight", "Total weight (t)"), "TotalWeight", Role::Heading);
}

}  // namespace

ScreenType& buildConfirmationStep(Node step) {
    // Awake connects the buttons and switches, so these fields have to be set before it runs.
    auto& controller = step.asRow(kMargin).add<DriveConfirmationController>();
    controller.timetable = timetableCard(step).flex();
    const Node side = column(step, "Side", kMargin).width(610);
    addFormation(side, controller);
    controller.begin = beginButton(side);
    return controller;
}

Node beginButton(Node side) {
    return button(side, "Begin", "ZRL_Begin", "play_arrow").color(kYellow).height(120).fontSize(44);
}

// Adds one vehicle to the end of the row. The caller clears the row before it draws a new train.
void buildFormationCard(Node formation, bool is_engine, int weight) {
    // Sized by its padding, so that a long train shrinks to fit its row.
    const Node vehicle = column(formation, is_engine ? "Engine" : "Car", 0);
    const Node body = box(vehicle, "Body", is_engine ? kRed : kNavy, 8).height(48).padding(34, 0);
    // The region is given in fractions of the body: the windows run from 0.14 to 0.45 of the width
    // on an engine and to 0.86 on a car.
    box(body, "Windows", kWhite.withAlpha(0.85f), 3)
        .height(12)
        .region({0.14f, 0.55f}, {is_engine ? 0.45f : 0.86f, 0.8f})
        .widget()
        .floating = true;
    const Node wheels = row(vehicle, "Wheels").height(10).margin(6, -3, 6, 0);
    box(wheels, "Wheel", kInk, Image::kRound).size(10);
    // The spacer pushes the two wheels to the ends of the vehicle.
    spacer(wheels.gap(0));
    box(wheels, "Wheel", kInk, Image::kRound).size(10);
    text(vehicle, "Weight", Role::Note, std::to_string(weight)).fontSize(22).centreText().flex();
}

}  // namespace velmora
