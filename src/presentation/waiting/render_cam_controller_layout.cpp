/*
 * Builds the waiting overlay on a canvas of its own: a row of train cards stacked with a notice
 * that carries a red lamp. The parts that change later are kept in `container` and
 * `trainwaitCard`, while the notice is fixed and needs no handle.
 */
#include "driving/input_controller.h"
#include "presentation/waiting/render_cam_controller.h"
#include "theme/theme.h"

namespace velmora {
namespace {

using namespace theme;

constexpr int kCardSlots = 3;

// Returns the value text rather than the whole line, since only the value is kept in the card's
// data.
Node fact(Node card_face, const char* name, const char* symbol) {
    Node line = row(card_face, name, 10).height(40);
    icon(line, symbol, 34).color(kQuietInk);
    return text(line, "Value", Role::Action).fontSize(26).flex();
}

TrainWaitCardData waitCard(Node cards) {
    // Hidden from the start, so a slot without a train shows nothing even while the canvas is
    // enabled.
    Node face = card(cards, "WaitCard").width(380).asColumn(6).padding(kGap).hidden();
    TrainWaitCardData data{.container = face};
    data.trainImage = picture(face, "Picture").height(196).radius(12);
    data.train = text(face, "TrainName", Role::Action).height(48);
    data.station = fact(face, "Destination", "place");
    data.distance = fact(face, "Distance", "straighten");
    return data;
}

}  // namespace

void RenderCamController::layOut() {
    Node screen = canvas(object(), kWaitingLayer);
    container = screen;
    // Matches `isRenderCamActive`, which also starts as false.
    container->setEnabled(false);

    Node stack = column(screen, "WaitPanel").align(Align::Centre, Align::End).margin(kMargin);
    Node cards = row(stack, "WaitCards").justify(Align::Centre);
    // Appends in order, so index i is the i-th card in the row; a second call would add three
    // more.
    for (int i = 0; i < kCardSlots; ++i) trainwaitCard.push_back(waitCard(cards));

    Node notice = card(stack, "WaitNotice", kNavy).align(Align::Centre, Align::Centre);
    notice.asRow(kGap).padding(kMargin, 20);
    box(notice, "RedLamp", Color::hex(0xFF3030), Image::kRound).size(32);
    label(notice, "Waiting for signal to proceed", Role::Strong);
}

}  // namespace velmora
