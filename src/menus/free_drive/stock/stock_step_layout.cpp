/*
 * Lays out the locomotive and coach steps and the cards they hold. Each step builder adds its
 * controller to the step's node, stores the nodes that the controller fills later, and returns the
 * controller as a ScreenType. The two card builders return structs of references to the widgets
 * they have just made, while the data in them is left to the caller.
 */
#include "menus/free_drive/stock/stock_step_layout.h"

#include "menus/free_drive/stock/drive_coach_controller.h"
#include "menus/trip_cards/thumbnail_layout.h"

namespace velmora {

using namespace theme;

namespace {

constexpr float kCardHeight = 372;

// The grid flexes to take the height that the rest of the column leaves free, and scrolls within
// it.
Node cardGrid(Node step, int columns) {
    return scrollingCards(grid(step.asColumn(kMargin), "Cards", columns, kCardHeight)).flex();
}

/// A figure after its icon.
Node fact(Node line, std::string name, Sprite symbol) {
    // Only the text is returned, because the icon stays as it is while the figure is set for each
    // package.
    const Node pair = row(line, std::move(name), 6);
    icon(pair, std::move(symbol), 30);
    return text(pair, "Value", Role::Note);
}

}  // namespace

ScreenType& buildTrainStep(Node step) {
    auto& controller = step.add<DriveTrainController>();
    controller.gridContent = cardGrid(step, 3);
    // Starts hidden, as not every locomotive has payloads to offer.
    const Node payloads = column(step, "Payloads", 12).hidden();
    label(payloads, "Payload", Role::Caption);
    controller.payloadPanel = payloads;
    controller.payloadContent = scrollingCards(row(payloads, "Slips"));
    return controller;
}

ScreenType& buildCoachStep(Node step) {
    auto& controller = step.add<DriveCoachController>();
    controller.gridContent = cardGrid(step, 4);
    return controller;
}

DriveTrainCard buildTrainCard(Node grid) {
    const Node sheet = cardButton(grid, "Card").asColumn(6).padding(kGap);
    const Thumbnail view = thumbnail(sheet);
    const Node badge =
        box(view.frame, "Status", kWhite, Image::kRound).size(56).pin(Align::End, Align::Start, 10);
    const Node payload =
        box(view.frame, "PayloadLine", kYellow, 12).pin(Align::Start, Align::End, 10);
    const Node title = row(sheet, "Title").height(48).margin(8, 4, 8, 0);
    const Node facts = row(sheet, "Facts", 24).height(34).margin(8, 0);
    // Braced initialisers run in the order written, so this order also places the job icon, the
    // speed and the weight in the row. package stays unset until addCard assigns it.
    return {.train = sheet,
            .trainIcon = view.picture,
            .statusImage = icon(badge, {}, 36),
            .jobType = icon(facts, {}, 32),
            .trainName = text(title, "Name", Role::Heading).fontSize(34).flex(),
            .speed = fact(facts, "Speed", "speed"),
            .weight = fact(facts, "Weight", "scale"),
            .payloadData = payload.padding(kGap, 6).hidden(),
            .payloadName = text(payload, "PayloadName", Role::Strong).fontSize(26)};
}

DrivePayloadSlip buildPayloadSlip(Node panel) {
    const Node slip = cardButton(panel, "Slip").size(200, 170).asColumn(4).padding(10, 10, 10, 4);
    // Made ahead of the return so that the picture comes before the name in the column, although
    // the name comes first in the struct.
    const Node view = picture(slip, "Picture").flex();
    return {.button = slip,
            .name = text(slip, "Name", Role::Strong).fontSize(24).height(54).centreText(),
            .icon = view};
}

}  // namespace velmora
