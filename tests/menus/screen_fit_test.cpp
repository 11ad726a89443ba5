/*
 * Walks the main menu, the trip set-up, the settings and the debriefing once for each language and
 * fails wherever a text does not fit. At each stop the page is drawn at three window sizes and the
 * texts reported as clipped are listed; pictures are kept on request. The steps build on one
 * another, so a click that is moved or dropped changes what the later stops show.
 */
#include <fmt/core.h>

#include "core/localization/localization_manager.h"
#include "core/trip/game_data.h"
#include "platform/desktop/offscreen_backend.h"
#include "platform/graphics/screen.h"
#include "platform/ui/queries.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "progression/agendas/agenda.h"
#include "support/evidence.h"
#include "support/menu_fixture.h"

namespace velmora {
namespace {

/// Walks the menus and the debriefing in one language.
class ScreenFitTest : public test::MenuTest, public testing::WithParamInterface<int> {
protected:
    void check(std::string_view name) {
        // The shapes are 4:3, 7:3 and 16:9; the last one stays set for the clicks that follow.
        for (const glm::ivec2 size : {glm::ivec2{960, 720}, {1680, 720}, {1280, 720}}) {
            screen::setSize(size);
            ui::draw();  // An icon that does not exist is logged here.
            for (const Ref<Text>& text : ui::clippedTexts()) {
                // This does not end the test, so one run lists the clipped texts of later pages
                // too.
                ADD_FAILURE() << name << " at " << size.x << " clips \"" << text->text << '"';
            }
            keepPicture(fmt::format("{}_{}_{}", name, GetParam(), size.x), size);
        }
    }

    void checkSetUp() {
        click({"Drive", "Bison G4"});
        check("loco");
        click({"Logs", "Next"});
        check("coach");
        next();
        check("origin");
        click({"Next", "MultiTrip", "Stations/Harrow Mill"});
        check("destination");
        click({"AddLeg", "Next", "Thunderstorm"});
        check("weather");
        next();
        check("time");
        click({"Next", "DoubleHeading/Switch", "MoreCars", "MoreCars", "MoreCars", "MoreCars"});
        check("confirmation");
        menuFrame().ShowScreen(ScreenNames::mainmenu);
    }

private:
    static void keepPicture(const std::string& name, glm::ivec2 size) {
        // Only the variable's presence counts, not its value; a picture is named like loco_0_960.
        if (std::getenv("VELMORA_EVIDENCE") == nullptr) return;
        OffscreenBackend device(size);
        device.draw();
        test::keepEvidence(name, screen::capture());
    }
};

TEST_P(ScreenFitTest, NoTextIsClippedInAnyWindow) {
    MainController::optionData.language = GetParam();
    OptionsData::SerializedOptionsData();
    boot();
    ownEverything();
    runSeconds(3);
    check("main_menu");
    hand.pressEscape();
    check("quit");
    hand.click("No");
    checkSetUp();

    hand.click("Settings");
    for (const std::string page : {"Gameplay", "Language", "Graphics"}) {
        hand.click(page + "Tab");
        check(page);
    }

    Game::gamemode = GameMode::career_mode;
    // The three entries point at one and the same agenda.
    trip().activeAgendas.assign(
        3, std::make_shared<Agenda>(
               Agenda{.agendaStatus = AgendaStatus::complete,
                      .numbericalTarget = 55,
                      .title = "COMFORT",
                      .phrase = "Maintain the Driving Comfort Score above <size=30>#</size>."}));
    trip().finalScores = {82, 64, 12, 100};
    endTrip(TripResult::LeftPath, 1234);
    runSeconds(3);
    check("results");
    next();
    runSeconds(3);
    check("experience");
}

// The range leaves out its end, so the parameters are the indices 0 to size minus one.
INSTANTIATE_TEST_SUITE_P(EachLanguage, ScreenFitTest,
                         testing::Range(0, int{LocalizationManager::languageName.size()}));

}  // namespace
}  // namespace velmora
