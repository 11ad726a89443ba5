/*
 * Clicks through the menus and compares the analytics events they send with exact lists. The
 * fixture puts a recorder in place of the analytics service before the menus boot, and the
 * recorder flattens each event into text lines in a vector the fixture owns. Tests drive the
 * screens, then pick lines by the start of the event name, so order and repetition within one name
 * are checked, but not the order between names.
 */
#include "core/app/dynamic_load.h"
#include "platform/services/analytics.h"
#include "platform/services/links.h"
#include "support/menu_fixture.h"

namespace velmora {
namespace {

/// Keeps what is sent, as "name: key" or "name: key=value".
class Recorder : public Analytics {
public:
    explicit Recorder(std::vector<std::string>& sent) : sent(sent) {}
    void send(const AnalyticsEvent& event) override {
        // An event with two parameters gives two lines, and one with none leaves no trace.
        for (const auto& [key, value] : event.parameters) {
            sent.push_back(event.name + ": " + key + (value ? "=" + *value : ""));
        }
    }

private:
    std::vector<std::string>& sent;
};

class MenuAnalyticsTest : public test::MenuTest {
protected:
    MenuAnalyticsTest() {
        analytics() = std::make_unique<Recorder>(sent);
        // A link opened during a test counts as opened and goes nowhere.
        links::setOpener([](const std::string&) { return true; });
        boot();
        // What startup itself sent is dropped, so the lists begin with the test's first click.
        sent.clear();
    }
    ~MenuAnalyticsTest() override { links::setOpener({}); }

    /// Those whose name starts so, in the order sent.
    std::vector<std::string> sentAs(std::string_view name) const {
        std::vector<std::string> found;
        // The prefix is matched without the colon, so "Career" finds both "Career :
        // CareerMapScreen" and "Career: CareerGameStart".
        std::ranges::copy_if(sent, std::back_inserter(found),
                             [&](const std::string& line) { return line.starts_with(name); });
        return found;
    }

    std::vector<std::string> sent;
};

TEST_F(MenuAnalyticsTest, AFreeDriveReportsEachStepAsItOpensTheStockOnceAnOpeningAndTheStart) {
    click({"Drive", "Heron D2", "Kestrel E1"});
    next(3);
    hand.click("Stations/Harrow Mill");
    next(3);
    hand.click("Begin");
    EXPECT_THAT(sentAs("Drive"),
                testing::ElementsAre("Drive: Train_Selection", "Drive: Coach_Selection",
                                     "Drive: FromRoute_Selection", "Drive: ToRoute_Selection",
                                     "Drive: Condition_Weather", "Drive: Condition_Time",
                                     "Drive: Conformation", "Drive: GameStart"));
    // The choice restored at the opening is reported, and the one made after it is not.
    EXPECT_THAT(sentAs("Engine"), testing::ElementsAre("Engine: EngineChanged=Kestrel E1"));
    // Lines such as "Drive: Coach_Selection" start with another name and are not counted here.
    EXPECT_EQ(sentAs("Coach").size(), 1u);
}

TEST_F(MenuAnalyticsTest, ACareerTripReportsTheMapTheConfirmationAndTheStart) {
    hand.click("Career");
    next();
    runSeconds(0.6f);
    hand.click("Begin");
    EXPECT_TRUE(MainController::dynamicLoad->isShowing());
    EXPECT_THAT(sentAs("Career"),
                testing::ElementsAre("Career : CareerMapScreen", "Career : CareerConformation",
                                     "Career: CareerGameStart"));
}

TEST_F(MenuAnalyticsTest, SettingsAndCommunityReportEachOpeningAndEachButtonOnce) {
    click({"Settings", "Back", "Community", "ZRL_CommunityReview", "ZRL_CommunityLeaderboards"});
    EXPECT_THAT(sentAs("Setting"), testing::ElementsAre("Setting: "));
    EXPECT_THAT(sentAs("Community"),
                testing::ElementsAre("Community: ", "Community: Review", "Community: LeaderBoard"));
}

}  // namespace
}  // namespace velmora
