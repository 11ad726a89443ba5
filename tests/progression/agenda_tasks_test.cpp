/*
 * Checks how reports of driving events complete a career trip's agendas, and how the task panel
 * reflects this. A test plans a trip, puts agendas on it and opens the drive; then it clicks
 * controls or calls CompletedTask directly and reads the trip's count, the card ticks and the
 * shown text. The agendas, the count and the scores are shared state that the game and the tests
 * both reach, so a test can set a score and see its effect at the next report.
 */
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "platform/ui/text.h"
#include "progression/agendas/objective_class.h"
#include "progression/agendas/task_controller.h"
#include "progression/scoring/score_controller.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using test::findShown;
using test::shownText;

// Each call makes a separate object, so two agendas of one type can be told apart. Title and
// phrase are the same for every type; only type, target and level matter to completion.
std::shared_ptr<Agenda> agenda(AgendaType type, float target, ScoreLevel level = ScoreLevel::Null) {
    return std::make_shared<Agenda>(Agenda{.agendaName = type,
                                           ._agendaCategoryScoreType = level,
                                           .numbericalTarget = target,
                                           .plannedTarget = target,
                                           .title = "HEADLIGHT",
                                           .phrase = "Turn on the Headlight."});
}

class AgendaTasks : public test::DriveTest {
protected:
    // The mode and the agendas go in after planTrip has made the trip and before openDrive, so the
    // drive starts with them in place.
    void startCareerTrip(std::vector<std::shared_ptr<Agenda>> agendas) {
        planTrip();
        Game::gamemode = GameMode::career_mode;
        trip().activeAgendas = std::move(agendas);
        openDrive();
    }
    static TaskController& tasks() { return *Game::hub().taskController; }
    static int counted() { return trip().agendaCompletedCount; }
    static int ticks() {
        int shown = 0;
        for (const Ref<ObjectiveClass>& card : tasks().agendaCard)
            shown += card->status->activeSelf();
        return shown;
    }
};

TEST_F(AgendaTasks, EachAgendaIsTickedAndCountedOnceWhenItIsReached) {
    startCareerTrip({agenda(AgendaType::Headlight, 0), agenda(AgendaType::Headlight, 0),
                     agenda(AgendaType::StationStop, 3)});
    boardPassengers();
    ASSERT_TRUE(findShown("TaskButton"));
    // The button shows the agendas still open, not those done: 3 at first, 1 after both headlight
    // agendas, then 0.
    EXPECT_EQ(shownText("TaskButton/Face/OpenAgendas"), "3");

    hand.click("HeadlightButton");
    EXPECT_EQ(counted(), 2) << "two agendas, each counted once";
    EXPECT_EQ(ticks(), 2);
    // The second click and the direct report both reach agendas that are already complete; neither
    // may raise the count.
    hand.click("HeadlightButton");
    tasks().CompletedTask(AgendaType::Headlight, 0);
    EXPECT_EQ(counted(), 2) << "a complete agenda is not paid again";
    EXPECT_EQ(shownText("TaskButton/Face/OpenAgendas"), "1");

    // The stop agenda compares the reported value with its target of 3, so a report of 2 leaves it
    // open.
    tasks().CompletedTask(AgendaType::StationStop, 2);
    EXPECT_EQ(counted(), 2);
    tasks().CompletedTask(AgendaType::StationStop, 3);
    EXPECT_EQ(counted(), 3);
    EXPECT_EQ(ticks(), 3);
    EXPECT_EQ(shownText("TaskButton/Face/OpenAgendas"), "0");

    hand.click("TaskButton");
    EXPECT_TRUE(shows("Turn on the Headlight."));
    hand.click("TaskButton");
    EXPECT_FALSE(shows("Turn on the Headlight."));
}

TEST_F(AgendaTasks, EachKindComparesItsOwnMeasure) {
    // The order matters: complete(0) to complete(3) below look the agendas up by their place in
    // this list.
    startCareerTrip({agenda(AgendaType::PayloadSpeed, 85), agenda(AgendaType::Comfort, 60),
                     agenda(AgendaType::Accuracy, 2, ScoreLevel::Great),
                     agenda(AgendaType::Timeliness, 1, ScoreLevel::Perfect)});
    const auto complete = [](std::size_t index) {
        return trip().activeAgendas.at(index)->agendaStatus == AgendaStatus::complete;
    };
    tasks().CompletedTask(AgendaType::PayloadSpeed, 85);
    EXPECT_FALSE(complete(0)) << "85 km/h is not below 85";
    tasks().CompletedTask(AgendaType::PayloadSpeed, 84);
    EXPECT_TRUE(complete(0));

    // Comfort ignores the reported 0 and reads the collective score. 59.9 against 60 must fail, so
    // the score may not be rounded up before the comparison.
    ScoreController::score(ScoreType::comfort).collectiveScore = 59.9f;
    tasks().CompletedTask(AgendaType::Comfort, 0);
    EXPECT_FALSE(complete(1));
    ScoreController::score(ScoreType::comfort).collectiveScore = 60.9f;
    tasks().CompletedTask(AgendaType::Comfort, 0);
    EXPECT_TRUE(complete(1));

    // Held by reference, so the writes below reach the controller's own counts. The slot is chosen
    // by the agenda's score level, here Great with a target of 2.
    auto& accuracy = ScoreController::score(ScoreType::accuracy).scoreData;
    accuracy.at(static_cast<std::size_t>(ScoreLevel::Great)) = 1;
    tasks().CompletedTask(AgendaType::Accuracy, 0);
    EXPECT_FALSE(complete(2));
    accuracy.at(static_cast<std::size_t>(ScoreLevel::Great)) = 2;
    tasks().CompletedTask(AgendaType::Accuracy, 0);
    EXPECT_TRUE(complete(2));

    auto& timing = ScoreController::score(ScoreType::timeliness).scoreData;
    timing.at(static_cast<std::size_t>(ScoreLevel::Great)) = 1;
    tasks().CompletedTask(AgendaType::Timeliness, 0);
    EXPECT_FALSE(complete(3)) << "a Great stop is not a Perfect one";
    EXPECT_EQ(counted(), 3);
}

TEST_F(AgendaTasks, AFreeDriveShowsNoPanelAndPaysForNoAgenda) {
    planTrip();
    // The same agenda and click would complete it on a career trip; here the game mode is not set
    // to career, and that alone must stop it.
    trip().activeAgendas = {agenda(AgendaType::Headlight, 0)};
    openDrive();
    boardPassengers();
    EXPECT_FALSE(findShown("TaskButton"));
    hand.click("HeadlightButton");
    EXPECT_EQ(counted(), 0);
    EXPECT_EQ(trip().activeAgendas[0]->agendaStatus, AgendaStatus::incomplete);
}

TEST_F(AgendaTasks, ThePanelHidesAtStationsAndDuringAPause) {
    startCareerTrip({agenda(AgendaType::Headlight, 0)});
    EXPECT_FALSE(findShown("TaskButton")) << "at the first station";
    boardPassengers();
    EXPECT_TRUE(findShown("TaskButton"));
    hand.click("TaskButton");
    hand.click("PauseButton");
    EXPECT_FALSE(findShown("TaskButton"));
    hand.click("ResumeButton");
    runSeconds(0.5f);
    // The panel must be back before the list is checked, since a hidden panel would hide the list
    // anyway and prove nothing.
    ASSERT_TRUE(findShown("TaskButton"));
    EXPECT_FALSE(findShown("Agendas/AgendaList")) << "the list closes when the panel hides";
}

}  // namespace
}  // namespace velmora
