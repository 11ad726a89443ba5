/*
 * Posts notices to the drive's message feed and counts the cards on screen as time passes. A
 * posted message waits in a queue, moves to a card, and leaves when its five seconds are up or
 * when it is withdrawn. The tests pin down how copies of one message behave in each of these
 * stages.
 */
#include "progression/feed/message_system.h"

#include "support/started_drive.h"

namespace velmora {
namespace {

class MessageFeed : public test::DriveTest {
protected:
    void SetUp() override {
        planTrip();
        openDrive();
        boardPassengers();
        // The notices of boarding and departure have had their time.
        runSeconds(8);
    }
    static MessageSystem& feed() { return *Game::hub().messageSystem; }
    /// How many cards in view say this.
    static long cards(std::string_view phrase) {
        // Compares whole texts, so a phrase inside a longer text is not counted.
        return std::ranges::count(test::shownTexts(), std::string(phrase));
    }
};

TEST_F(MessageFeed, AMessageOnACardIsNotPostedAgainButCopiesThatWaitAreShown) {
    feed().messageQueue(MessageId::Overspeeding);
    runSeconds(0.3f);
    ASSERT_EQ(cards("Overspeeding"), 1);
    feed().messageQueue(MessageId::Overspeeding);
    // Had the second post been queued, its card would follow the first and still be in view now.
    runSeconds(5);
    EXPECT_EQ(cards("Overspeeding"), 0) << "the second post came while its card showed";

    feed().messageQueue(MessageId::Panto);
    // No frame runs between the two posts, so neither is on a card yet and the second is not
    // refused.
    feed().messageQueue(MessageId::Panto);
    runSeconds(0.5f);
    EXPECT_EQ(cards("Pantograph Not Lifted"), 2) << "both copies waited, so both show";
    runSeconds(5);
    EXPECT_EQ(cards("Pantograph Not Lifted"), 0);
}

TEST_F(MessageFeed, AWithdrawnCardGoesAtOnceAndACopyStillWaitingFollows) {
    feed().messageQueue(MessageId::WaitSignal);
    feed().messageQueue(MessageId::WaitSignal);
    ASSERT_TRUE(runUntil([] { return cards("Wait for Green Signal") == 1; }, 1));
    // Takes away the card in view but leaves the waiting copy, which comes up shortly after.
    feed().messageDequeue(MessageId::WaitSignal);
    runFrames();
    EXPECT_EQ(cards("Wait for Green Signal"), 0);
    runSeconds(0.3f);
    EXPECT_EQ(cards("Wait for Green Signal"), 1);
}

TEST_F(MessageFeed, APauseHidesTheFeedAndItsCardsDoNotAgeMeanwhile) {
    feed().messageQueue(MessageId::HardAcceleration);
    runSeconds(3);
    ASSERT_EQ(cards("Hard Acceleration"), 1);
    hand.click("PauseButton");
    EXPECT_EQ(cards("Hard Acceleration"), 0);
    runSeconds(10);
    hand.click("ResumeButton");
    EXPECT_EQ(cards("Hard Acceleration"), 1) << "five seconds' card, three of them used";
    // Two of the card's five seconds are left, so 2.5 more outlast it. Had it aged during the
    // pause, it would have gone before the resume.
    runSeconds(2.5f);
    EXPECT_EQ(cards("Hard Acceleration"), 0);
}

}  // namespace
}  // namespace velmora
