/*
 * Checks which permits the debriefing suggests after a trip and how its last page sells one. The
 * first two tests call the chooser directly and look at the order and length of its list; the
 * other two end a trip in the booted menu, press through the pages and look at the buttons and
 * texts shown. The length ties them together, since a list of one is too short for the suggestions
 * page to be offered.
 */
#include "progression/debriefing/debriefing_stage3.h"
#include "support/menu_fixture.h"

namespace velmora {
namespace {

using test::findShown;
using test::shownText;

constexpr int kCabLight = 202;
constexpr int kFourthStation = 504;

class SuggestionsTest : public test::MenuTest {
protected:
    SuggestionsTest() {
        boot();
        Game::gamemode = GameMode::custom_mode;
    }
};

TEST_F(SuggestionsTest, TheFirstSuggestionIsTheNextStationUnlessTheGemsBeforeThePayFallShort) {
    struct Case {
        int gems;
        int first;
    };
    // The station costs 2 gems, so it leads with 3 in hand. With 1 it is out of reach and the cab
    // light takes the lead.
    for (const auto [gems, first] : {Case{3, kFourthStation}, {1, kCabLight}}) {
        const std::vector<int> chosen = DebriefingStage3::PermitTakenDebrefying({2, gems, 100});
        // Asserted, not expected, because front() on an empty vector is undefined.
        ASSERT_GE(chosen.size(), 2u);
        EXPECT_EQ(chosen.front(), first) << gems << " gems";
        EXPECT_EQ(std::ranges::count(chosen, first), 1);
        for (const int id : chosen) EXPECT_LE(permits().GetPermit(id)->gems, gems);
    }
}

TEST_F(SuggestionsTest, ANewPlayerHasTooFewCandidatesForTheLastPage) {
    EXPECT_THAT(DebriefingStage3::PermitTakenDebrefying({1, 3, 100}),
                testing::ElementsAre(kFourthStation));
}

TEST_F(SuggestionsTest, TheLastPageBuysTheSuggestionAndTheHeaderFollows) {
    profile().driverLevel = 2;
    endTrip(TripResult::Completed, 20);
    next();
    runSeconds(2);
    ASSERT_TRUE(findShown("Next")) << "the suggestions page is offered";
    next();
    runSeconds(1);
    EXPECT_TRUE(findShown("MainMenu"));
    // Read after the payout, so the purchase is measured against a balance that already holds the
    // trip's gems.
    const int gems = profile().availableGems;
    const Ref<Permit> station = permits().GetPermit(kFourthStation);
    EXPECT_EQ(shownText("Offer/Name"), station->title());
    EXPECT_EQ(shownText("Offer/Price"), "2");

    hand.click("Offer/Claim");
    EXPECT_TRUE(station->owned());
    EXPECT_EQ(profile().availableGems, gems - 2);
    EXPECT_FALSE(findShown("Offer/Claim"));
    EXPECT_EQ(shownText("Gems/Value"), std::to_string(gems - 2));
}

TEST_F(SuggestionsTest, WithNothingWithinReachTheExperiencePageIsTheLast) {
    // With every permit owned no candidate is left, so the experience page offers MainMenu in
    // place of Next.
    ownEverything();
    endTrip(TripResult::Completed, 20);
    next();
    runSeconds(2);
    EXPECT_FALSE(findShown("Next"));
    EXPECT_TRUE(findShown("MainMenu"));
}

}  // namespace
}  // namespace velmora
