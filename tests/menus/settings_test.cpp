/*
 * Checks that choices made in the settings and on the first run's language picker reach storage
 * and take effect. Tests press the controls, then read the options back through a helper that
 * empties the copy in memory first, so a choice that was only held there would not pass.
 */
#include "menus/settings/language_selection.h"
#include "platform/graphics/quality.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "support/menu_fixture.h"
#include "theme/theme.h"

namespace velmora {
namespace {

class SettingsScreenTest : public test::MenuTest {
protected:
    static const OptionsData& saved() {
        // The shared options are overwritten by this, so each call also resets what the running
        // menus see to what was stored.
        MainController::optionData = {};
        EXPECT_TRUE(OptionsData::DeSerializeOptionData());
        return MainController::optionData;
    }
};

TEST_F(SettingsScreenTest, TheFirstRunWaitsForALanguageAndKeepsIt) {
    scenes::load(kBootScene);
    runSeconds(2);
    EXPECT_EQ(test::findShown("Languages")->child(0).component<Image>()->color, theme::kSelected)
        << "English stands chosen until another is pressed";
    hand.click("Deutsch");
    // Pressing a language only selects it; the first run counts as done once it is confirmed.
    EXPECT_FALSE(preferences::has("firstTime"));

    hand.click("ConfirmLanguage");
    EXPECT_TRUE(runUntil([] { return shows("KARRIERE"); }, 2));
    EXPECT_TRUE(preferences::has("firstTime"));
    EXPECT_EQ(saved().language, 1);
}

TEST_F(SettingsScreenTest, APickerThatFailsToShowIsReportedAndHoldsNothingUp) {
    LanguageSelection& picker = Object::create("Language").add<LanguageSelection>();
    picker.Initiate();
    expected_errors = 1;
    EXPECT_FALSE(picker.awaitingResponse);
}

TEST_F(SettingsScreenTest, GameplayChoicesAreSavedAtOnceHoweverOftenTheScreenWasOpened) {
    boot();
    // Were the switch connected again at the second visit, one press would flip the unit twice and
    // leave it unchanged.
    click({"Settings", "Back", "Settings", "Difficulty/High", "Speed Unit/Switch"});
    EXPECT_EQ(saved().difficulty(), GamePlayDifficulty::High);
    EXPECT_FALSE(saved().metricSpeed());
    EXPECT_TRUE(saved().automaticBrake());
    EXPECT_TRUE(saved().railTraffic());
}

TEST_F(SettingsScreenTest, ShadowsNeedAHighQualityAndTheLevelIsAppliedAtEachVisit) {
    boot();
    click({"Settings", "GraphicsTab", "Shadows Off/Switch"});
    EXPECT_TRUE(saved().shadowsOff());

    click({"Quality/High", "Shadows Off/Switch"});
    EXPECT_TRUE(quality::shadows());
    EXPECT_FALSE(saved().shadowsOff());

    hand.click("Quality/Medium");
    EXPECT_TRUE(saved().shadowsOff());
    // The level is changed behind the menu's back, so the 1 below must come from the saved Medium.
    quality::setLevel(0);
    scenes::load(kMenuScene);
    runFrames(5);
    EXPECT_EQ(quality::level(), 1);
}

TEST_F(SettingsScreenTest, ConfirmingALanguageRetitlesTheScreen) {
    boot();
    click({"Settings", "LanguageTab", "Русский", "ConfirmLanguage"});
    EXPECT_EQ(test::shownText("Back"), "НАСТРОЙКИ");
    EXPECT_EQ(saved().language, 5);
}

}  // namespace
}  // namespace velmora
