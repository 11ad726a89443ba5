/*
 * Builds the widgets of the head-up display and hands their references to the `TextData` rows
 * through which the controller reaches them. `layOut` makes two canvases, one for the strip of
 * cards and one for the clock, and leaves both disabled. The helpers add a card and fill the row
 * passed to them, so `layOut` has to run before a row is read. The names given here also matter
 * elsewhere: the help hints find their targets by them.
 */
#include "driving/input_controller.h"
#include "presentation/display/text_controller.h"
#include "theme/theme.h"

namespace velmora {
namespace {

using namespace theme;

constexpr float kRowHeight = 112;
constexpr float kTop = 24;
constexpr float kValueSize = 48;
constexpr Color kSignRed = Color::hex(0xD90F0F);

/// A card in a slot of its own, so that its neighbours stay put when it comes and goes.
Node rowCard(Node strip, TextData& data, const std::string& name, float width, const char* title) {
    // The slot stays shown while the card in it is hidden, which keeps the gap in the strip. Its
    // name is the card's with "Slot" added, as in "NextSignalSlot", and the table of hints looks
    // for just that.
    Node slot = group(strip, name + "Slot").size(width, kRowHeight);
    Node face = card(slot, name);
    data.container = face;
    data.button = face.add<Button>();
    // At least 240 wide whatever the card: the speed limit's 112 becomes 240, the station's 320
    // stays.
    Node title_card = box(slot, "TitleCard", kNavy, 14).size(std::max(width, 240.0f), 76);
    title_card.pin(Align::Centre, Align::End, -kRowHeight - 48).hidden();
    label(title_card, title, Role::Note).fontSize(24).centreText().margin(10, 4);
    data.titleCard = title_card;
    return face;
}

Node value(Node parent, std::string initial = "") {
    return text(parent, "Value", Role::Display, std::move(initial))
        .fontSize(kValueSize)
        .centreText();
}

// Hands back the disc and not the rim, so that callers put their figure into the disc.
Node roundSign(Node disc, float rim) {
    disc.radius(Image::kRound);
    box(disc, "Rim", kSignRed, Image::kRound).get<Image>().border = rim;
    return disc;
}

// Takes a sign made by `roundSign`, which gives the rim the name looked up here.
Ref<Image> rimOf(Node sign) {
    return sign.object().findChild("Rim")->component<Image>();
}

Node unitCaption(Node parent) {
    return text(parent, "Unit", Role::Caption).fontSize(22).centreText();
}

void limitRow(Node strip, TextData& data) {
    // As wide as the row is high, 112 by 112, so that full rounding gives a circle.
    Node sign = roundSign(rowCard(strip, data, "SpeedLimit", kRowHeight, "ZRL_HudLimit"), 11);
    sign.asColumn(0).padding(14, 20, 14, 22);
    data.value = value(sign).fontSize(40).flex();
    data.unit = unitCaption(sign);
}

void speedRow(Node strip, TextData& data) {
    Node face = rowCard(strip, data, "Speed", 250, "ZRL_HudSpeed").asRow(8).padding(16, 0);
    data.value = value(face, "0").fontSize(72).textAlign(Align::End).flex();
    data.unit = text(face, "Unit", Role::Caption).width(76);
}

Node stationRow(Node strip, TextData& data) {
    Node face = rowCard(strip, data, "NextStation", 320, "ZRL_HudStation").asColumn(0);
    face.padding(16, 10, 16, 4);
    Node plate = box(group(face, "PlateSlot").height(40), "bg", kNavy, 10);
    data.label = text(plate, "Label", Role::Strong).fontSize(26).centreText().margin(8, 0);
    data.value = value(face).flex();
    return plate;
}

Node signalRow(Node strip, TextData& data) {
    Node face = rowCard(strip, data, "NextSignal", 180, "ZRL_HudSignal").asRow(8).hidden();
    Node head = box(face.padding(18, 10, 10, 10), "Head", kInk, Image::kRound).width(38);
    for (const float height : {0.22f, 0.5f, 0.78f}) {
        box(head, "Dark", Color::hex(0x39414D), Image::kRound).size(22).at({0.5f, height});
    }
    data.value = value(face).flex();
    // At 26 it is larger than the dark lamps of 22, and starts on the middle one.
    return box(head, "SignalLight", kRed, Image::kRound).size(26).centred();
}

void pointsRow(Node strip, TextData& data) {
    Node face = rowCard(strip, data, "NextPoints", 170, "ZRL_HudPoints").asRow(0).hidden();
    icon(face.padding(12, 0), "alt_route");
    data.value = value(face).flex();
}

// One card serves two rows: `distance` gets the card with its button and title, `limit` the disc
// and its figure. Hiding the container of `distance` therefore takes the sign along, while hiding
// that of `limit` leaves the distance in view.
Node nextLimitRow(Node strip, TextData& distance, TextData& limit) {
    Node face = rowCard(strip, distance, "NextLimit", 220, "ZRL_HudNextLimit").asRow(4);
    // The unit sits under the sign, whose figure it belongs to, not beside the distance.
    Node signs = column(face.padding(12, 0), "NextLimitSignCaption", 0).width(76);
    Node sign = roundSign(box(signs, "NextLimitSign", kWhite).size(68), 7);
    limit.container = sign;
    limit.value = value(sign).fontSize(28).margin(8, 0);
    distance.unit = unitCaption(signs);
    distance.value = value(face).fontSize(42).flex();
    return sign;
}

// Has no slot, button or title card, so those references stay empty in the clock's row.
void clockRow(Node screen, TextData& data) {
    Node face = card(screen, "Clock").size(190, kTouchSize).align(Align::Start, Align::Start);
    data.container = face.margin(kMargin + kTouchSize + kGap, kTop, 0, 0);
    data.value = value(face).fontSize(44);
    // Has the size of the figures, because `showTime` blanks the colon in the value and this one
    // takes its place.
    data.unit =
        text(face, "Separator", Role::Display, ":").fontSize(44).centreText().margin(0, 0, 0, 6);
}

}  // namespace

void TextController::layOut() {
    Node screen = canvas(object().addChild("Rows"), kDisplayLayer + 1);
    container = screen;
    container->setEnabled(false);
    // Needs the `theme::` in front: inside this class a plain `row` is the member that returns a
    // `TextData`.
    Node strip =
        theme::row(screen, "Strip", 12).align(Align::End, Align::Start).margin(kMargin, kTop);
    limitRow(strip, row(TextTypes::speedLimit));
    speedRow(strip, row(TextTypes::trainSpeed));
    stationPlate = stationRow(strip, row(TextTypes::upcomingStation));
    SignalLight = signalRow(strip, row(TextTypes::upcomingSignal));
    pointsRow(strip, row(TextTypes::upcomingSwitch));
    nextLimitRim = rimOf(
        nextLimitRow(strip, row(TextTypes::upcomingLimit), row(TextTypes::upcomingLimitValue)));

    // With a canvas of its own the clock can stay in view while the rows are switched off.
    Node clock_screen = canvas(object().addChild("Time"), kDisplayLayer);
    clock = clock_screen;
    clock->setEnabled(false);
    clockRow(clock_screen, row(TextTypes::time));
}

}  // namespace velmora
