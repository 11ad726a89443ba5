/*
 * Builds the objects that the feed and its banner fill later: a column of cards and a strip, both
 * under one canvas. It is meant to run once, as a second call would append more cards to the same
 * list.
 */
#include "driving/input_controller.h"
#include "progression/feed/message_system.h"
#include "theme/theme.h"

namespace velmora {
namespace {

using namespace theme;

constexpr int kCardCount = 3;
/// Under the display's row of cards.
constexpr float kTop = 152;

MessageCard messageCard(Node feed) {
    // Hidden and without a `messageIndex`, a new card counts as free from the start.
    Node face = box(feed, "MessageCard", kWhite.withAlpha(0.95f), kRadius).hidden();
    face.asRow(kGap).padding(20, 14);
    MessageCard card{.container = face};
    card.messageSymbol = icon(face, "place");
    card.messageText = text(face, "Phrase", Role::Body).fontSize(26).flex();
    return card;
}

}  // namespace

void MessageSystem::layOut() {
    Node screen = canvas(object(), kDisplayLayer);
    container = screen;
    // The canvas stays off until `refreshVisibility` finds the panel in view and the feed not
    // closed.
    container->setEnabled(false);

    Node feed = column(screen, "Messages", 10).width(400).align(Align::Start, Align::Start);
    feed.margin(244, kTop, 0, 0);
    // These cards are reused for the whole life of the feed, so a fourth message waits until one
    // of the three is hidden.
    for (int i = 0; i < kCardCount; ++i) activeCards.push_back(messageCard(feed));

    Node strip = box(screen, "TaskBanner", kWhite.withAlpha(0.95f), kRadius).size(860, 60).hidden();
    taskContainer = strip.align(Align::End, Align::Start).margin(0, kTop, 400, 0);
    taskIcon = box(strip, "Wipe", kNavy, kRadius);
    taskLabel = label(strip, "New task", Role::Action).fontSize(26).centreText();
    taskCurrent = text(strip, "Task", Role::Body).fontSize(26).centreText().margin(kGap, 0);
    completedTick = icon(strip, "check_circle").color(kGreen).centred().hidden();
}

}  // namespace velmora
