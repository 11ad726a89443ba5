/*
 * Checks how speeds, distances, experience and counts are worded for the player. The fixture boots
 * the game with its default kilometres and English, and the tests then change the unit or the
 * language in the live options and ask again.
 */
#include "core/localization/measures.h"
#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "support/booted_game.h"

namespace velmora {
namespace {

class MeasuresTest : public test::GameTest {
protected:
    MeasuresTest() { boot(); }

    // A false toggle in the Speed_Unit row means miles. The list may be shorter than that row, so
    // it is grown to at least four rows, and never shrunk, before at() is used.
    static void chooseMiles() {
        std::vector<GamePlayData>& rows = MainController::optionData.gamePlayData;
        rows.resize(std::max<std::size_t>(rows.size(), 4));
        rows.at(static_cast<std::size_t>(GamePlayEnumData::Speed_Unit)).gamePlayToggle = false;
    }
    // The language must be stored first, since loadChosenLanguage() is given no argument.
    void speak(int language) {
        MainController::optionData.language = language;
        LocalizationManager::instance->loadChosenLanguage();
        runFrames(1);
    }
};

TEST_F(MeasuresTest, FiguresFollowTheChosenUnitAndTheLanguage) {
    EXPECT_EQ(measures::speed(140), "140 km/h");
    EXPECT_EQ(measures::distance(16.9f), "16.9 km");
    EXPECT_EQ(measures::distance(2.292f), "2.3 km");
    EXPECT_EQ(measures::distance(0), "0 km");
    EXPECT_EQ(measures::speedFigure(60, 5), 60);

    chooseMiles();
    // 140 km/h is about 86.99 mph, shown as 87. Likewise 16.1 km is 10.004 miles, shown as "10"
    // without a decimal.
    EXPECT_EQ(measures::speed(140), "87 mph");
    EXPECT_EQ(measures::distance(16.1f), "10 mi");
    EXPECT_EQ(measures::distance(3.8f), "2.4 mi");
    // The braking hint's aims, rounded to the nearest five.
    EXPECT_EQ(measures::speedFigure(60, 5), 35);
    // 30 km/h is 18.6 mph, nearest to 20, while the 60 above is 37.3 mph, nearest to 35.
    EXPECT_EQ(measures::speedFigure(30, 5), 20);
    EXPECT_EQ(measures::decimal(62.14f), "62.14");
    EXPECT_EQ(measures::decimal(2.50f), "2.5");

    speak(1);
    EXPECT_EQ(measures::decimal(62.14f), "62,14");
    EXPECT_EQ(measures::experience(75), "75 EP");
    speak(5);
    EXPECT_EQ(measures::speed(140), "87 миль/ч");
}

TEST_F(MeasuresTest, ACountTakesTheFormThatItsLanguageGivesTheNumber) {
    EXPECT_EQ(measures::count(1, "ZRL_GemCount"), "1 GEM");
    EXPECT_EQ(measures::count(0, "ZRL_GemCount"), "0 GEMS");
    EXPECT_EQ(measures::count(2, "ZRL_StopCount"), "2 stops");
    // French uses the singular for zero, unlike English.
    speak(2);
    EXPECT_EQ(measures::count(0, "ZRL_GemCount"), "0 GEMME");
    EXPECT_EQ(measures::count(2, "ZRL_GemCount"), "2 GEMMES");
    speak(5);
    // Russian goes by the last digits: 21 takes the form of 1, and 24 that of 3, but 11, 12 and
    // 111 take the form of 5.
    const std::vector<std::pair<int, std::string>> russian{
        {1, "1 АЛМАЗ"},   {21, "21 АЛМАЗ"},   {3, "3 АЛМАЗА"},    {24, "24 АЛМАЗА"},
        {5, "5 АЛМАЗОВ"}, {11, "11 АЛМАЗОВ"}, {12, "12 АЛМАЗОВ"}, {111, "111 АЛМАЗОВ"}};
    for (const auto& [number, shown] : russian)
        EXPECT_EQ(measures::count(number, "ZRL_GemCount"), shown) << number;
}

}  // namespace
}  // namespace velmora
