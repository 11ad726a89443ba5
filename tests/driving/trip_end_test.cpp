/*
 * Checks what happens when a trip ends, either completed or by quitting: the analytics sent, the
 * pause events raised, and when and to which scene the game leaves. The fixture starts a drive
 * with a recorder in place of the analytics service and a counter on the pause event. Each test
 * then ends the trip and compares what was collected with what is on the screen.
 */
#include "core/app/dynamic_load.h"
#include "core/app/scene_index.h"
#include "driving/end_controller.h"
#include "driving/player/player_train_manager.h"
#include "platform/input/input_feed.h"
#include "platform/scene/scenes.h"
#include "platform/scene/timing.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings.h"
#include "presentation/pause/pause_menu_manager.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using test::findShown;

// Copies each event into the caller's list, which must outlive the recorder. The test keeps access
// to the events after the recorder itself has been handed over.
class Recorder : public Analytics {
public:
    explicit Recorder(std::vector<AnalyticsEvent>& into) : events(into) {}
    void send(const AnalyticsEvent& event) override { events.push_back(event); }

private:
    std::vector<AnalyticsEvent>& events;
};

class TripEnd : public test::DriveTest {
protected:
    /// A drive with the doors done, whose analytics and pauses are recorded.
    void drive() {
        settings().debugKeys = true;
        planTrip();
        // Installed before the drive opens, so events sent during its start are recorded too.
        analytics() = std::make_unique<Recorder>(events);
        openDrive();
        boardPassengers();
        // Counts pauses and resumes alike, since the flag is ignored.
        Game::hub().pauseMenuManager->pauseEvent.add([this](bool) { ++pause_events; });
    }

    // The key stays down while frames run, so the game sees it pressed. With debug keys on, it
    // completes the trip.
    void pressZ() {
        input::feed::keyDown(input::Key::Z);
        runFrames();
        input::feed::keyUp(input::Key::Z);
    }

    // Only the parameter's presence counts; its value is not compared.
    bool sent(const std::string& name, const std::string& key) const {
        return std::ranges::any_of(events, [&](const AnalyticsEvent& event) {
            return event.name == name && event.parameters.contains(key);
        });
    }

    static bool leaving() { return MainController::dynamicLoad->isShowing(); }

    std::vector<AnalyticsEvent> events;
    int pause_events = 0;
};

TEST_F(TripEnd, ACompletedTripIsSoLabelledAndItsDebriefingIsAskedForASecondLater) {
    drive();
    pressZ();
    ASSERT_TRUE(Game::hub().endController->stopping());
    const float ended = timing::realNow();
    EXPECT_TRUE(sent("CUSTOM_MODE", "Trip Completed"));
    EXPECT_FALSE(sent("CUSTOM_MODE", "Trip Failed"));

    runSeconds(0.5f);
    EXPECT_FALSE(findShown("PauseButton"));
    EXPECT_EQ(pause_events, 0) << "the end resumes nothing";
    EXPECT_FALSE(findShown("Feed/Simulation completed")) << "the feed is closed";
    ASSERT_TRUE(runUntil([] { return scenes::current() == kDebriefingScene; }, 1));
    // The debriefing is due one second after the end, give or take three frames, or 0.05 seconds.
    EXPECT_NEAR(timing::realNow() - ended, 1.0f, 3.0f / 60);
    EXPECT_EQ(MainController::endResult, TripResult::Completed);
    runSeconds(3);
    EXPECT_TRUE(std::ranges::any_of(test::shownTexts(), [](const std::string& text) {
        return text.find("Aldmere") != std::string::npos;
    })) << "the debriefing names the trip's stations";
}

TEST_F(TripEnd, QuittingCountsAsAFailureAndLeavesForTheMenuAtOnce) {
    drive();
    hand.click("PauseButton");
    hand.click("ExitButton");
    // No frames are run by the test between the click and this check: quitting has no second of
    // delay.
    EXPECT_TRUE(leaving());
    EXPECT_TRUE(sent("CUSTOM_MODE", "Trip Failed"));
    EXPECT_EQ(pause_events, 2) << "a pause, and the resume of the exit";
    EXPECT_TRUE(runUntil([] { return scenes::current() == kMenuScene; }, 2));
}

}  // namespace
}  // namespace velmora
