/*
 * Checks how a measured frame rate turns into a graphics level, and that the result is applied,
 * saved and announced unless the player has already chosen. Most cases boot the game, then plant
 * an average in a fresh probe and let its time run out. One lets the probe measure real frames
 * instead.
 */
#include "platform/graphics/quality.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "presentation/display/check_frame_rate.h"
#include "support/booted_game.h"

namespace velmora {
namespace {

class FrameRateProbe : public test::GameTest {
protected:
    /// Lets a probe that has measured this average choose.
    void probe(float average) {
        const Ref<CheckFrameRate> made = CheckFrameRate::createOnFirstDrive({});
        ASSERT_TRUE(made);
        made->m_Average = average;
        // The huge count outweighs the 1230 or so frames of the wait below, which would otherwise
        // pull the planted average towards the real rate.
        made->average_count = 1000000;
        runSeconds(20.5f);
    }
};

TEST_F(FrameRateProbe, SlowAverageBoundariesPickTheLevels) {
    // Exactly 40 still belongs to the middle level and exactly 20 does too; 41 goes up and 19.9
    // goes down.
    EXPECT_EQ(graphicsLevelFor(41), 2);
    EXPECT_EQ(graphicsLevelFor(40), 1);
    EXPECT_EQ(graphicsLevelFor(20), 1);
    EXPECT_EQ(graphicsLevelFor(19.9f), 0);
}

TEST_F(FrameRateProbe, ASlowMachineGetsLowAppliedSavedAndAnnounced) {
    boot();
    probe(12);
    // The stored number is not the quality level itself: Low stores 1 for level 0, High stores 2
    // for level 2.
    EXPECT_EQ(preferences::getInt("graphics"), 1);
    EXPECT_EQ(quality::level(), 0);
    EXPECT_TRUE(shows("Graphics set to Low"));
    // Emptied first, so that the level read back can come only from the saved data.
    MainController::optionData = {};
    ASSERT_TRUE(OptionsData::DeSerializeOptionData());
    EXPECT_EQ(MainController::optionData.qualityLevel(), 0);
    EXPECT_FALSE(CheckFrameRate::createOnFirstDrive({})) << "only on the first drive";
}

TEST_F(FrameRateProbe, AFastMachineGetsHigh) {
    boot();
    probe(58);
    EXPECT_EQ(preferences::getInt("graphics"), 2);
    EXPECT_EQ(quality::level(), 2);
    EXPECT_TRUE(shows("Graphics set to High"));
}

TEST_F(FrameRateProbe, MeasuresRealFramesEvenWhileAHintSlowsTheGame) {
    boot();
    const Ref<CheckFrameRate> made = CheckFrameRate::createOnFirstDrive({});
    timing::setScale(0.05f);
    runSeconds(8);
    timing::setScale(1);
    // The headless engine runs at 60 frames a second; the average starts from 30.
    EXPECT_GT(made->m_Average, 45);
    EXPECT_LE(made->m_Average, 60.5f);
}

TEST_F(FrameRateProbe, APlayersOwnChoiceIsLeftAloneAndNothingIsSaid) {
    boot();
    // Level 3 is none of the levels 0 to 2 seen above, so a choice made by the probe would show.
    preferences::setInt(CheckFrameRate::kChosenKey, 1);
    quality::setLevel(3);
    probe(12);
    EXPECT_EQ(quality::level(), 3);
    EXPECT_FALSE(shows("Graphics set to Low"));
}

}  // namespace
}  // namespace velmora
