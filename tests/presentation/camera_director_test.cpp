/*
 * Presses the camera buttons of a running drive and checks which category or viewpoint results.
 * Each case opens the drive and boards the passengers first. The category cases read the
 * controller after each press, while the signal cases listen to angleChanged before they press,
 * keep the view last announced, and compare the parent of its object with the signal that the
 * track supervision names as next ahead.
 */
#include "driving/player/player_train_manager.h"
#include "driving/player/track_supervision.h"
#include "network/track/track_item.h"
#include "platform/scene/object.h"
#include "presentation/cameras/angle_class.h"
#include "presentation/cameras/camera_controller.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using enum CameraCategory;

class CameraDirector : public test::DriveTest {
protected:
    // Notes the category after each press, so the one shown at the start is not in the result. A
    // full round from Driver therefore ends with Driver again, after four presses with passenger
    // views and after three without.
    std::vector<CameraCategory> cycle(int presses) {
        std::vector<CameraCategory> seen;
        for (int i = 0; i < presses; ++i) {
            hand.click("CameraCategory");
            seen.push_back(Game::hub().cameraController->currentCategory);
        }
        return seen;
    }
};

TEST_F(CameraDirector, TheCategoryButtonGoesRoundTheCategoriesThatHaveViews) {
    planTrip();
    openDrive();
    boardPassengers();
    EXPECT_THAT(cycle(4), testing::ElementsAre(Passenger, Exterior, Environment, Driver));
}

TEST_F(CameraDirector, ALocomotiveAloneHasNoPassengersViewsToGoRound) {
    planTrip();
    trip().is_OnlyEngine = true;
    openDrive();
    boardPassengers();
    EXPECT_THAT(cycle(3), testing::ElementsAre(Exterior, Environment, Driver));
}

TEST_F(CameraDirector, TheSignalViewStandsBesideTheNextSignalAhead) {
    planTrip();
    openDrive();
    boardPassengers();
    std::vector<Ref<AngleClass>> shown;
    // The listener is handed a const reference, but a Ref needs a pointer that is not const, hence
    // the cast.
    Game::hub().cameraController->angleChanged.add(
        [&](const AngleClass& angle) { shown.push_back(const_cast<AngleClass*>(&angle)); });
    // Three presses from Driver pass Passenger and Exterior and end at Environment, where the
    // Signal View button is then pressed.
    cycle(3);
    // The bar gives its buttons their views one after another.
    runSeconds(0.5f);
    hand.click("Signal View");
    runSeconds(1);
    ASSERT_FALSE(shown.empty());
    const Object& viewpoint = shown.back()->object();
    const Ref<TrackItem> ahead = Game::playerTrainManager->supervision->signalAhead();
    ASSERT_TRUE(ahead);
    // The viewpoint hangs under the signal's own object, so its local x is its offset from that
    // signal and not a place in the world.
    EXPECT_EQ(viewpoint.parent(), Ref<Object>(ahead->object()));
    EXPECT_EQ(viewpoint.localPosition().x, 2) << "close beside the first signal";
}

TEST_F(CameraDirector, TheSignalViewKeepsToTheSignalPassedUntilTheNextAheadIsTheNearer) {
    planTrip();
    openDrive();
    boardPassengers();
    Ref<AngleClass> shown;
    Game::hub().cameraController->angleChanged.add(
        [&](const AngleClass& angle) { shown = const_cast<AngleClass*>(&angle); });
    cycle(3);
    runSeconds(0.5f);
    hand.click("Signal View");
    runSeconds(1);
    ASSERT_TRUE(shown);
    const Object& viewpoint = shown->object();
    TrackSupervision& watch = *Game::playerTrainManager->supervision;
    // Kept as a Ref of its own, because signalAhead() names another signal once this one is
    // passed.
    const Ref<TrackItem> first = watch.signalAhead();
    ASSERT_TRUE(first);
    ASSERT_EQ(viewpoint.parent(), Ref<Object>(first->object()));

    throttleTo(0.6f);
    ASSERT_TRUE(runUntil([&] { return watch.signalAhead() != first; }, 120));
    const Ref<TrackItem> next = watch.signalAhead();
    ASSERT_TRUE(next);
    // Gives the view a second in which it could have moved, so that finding it still at the first
    // signal means something.
    runSeconds(1);
    EXPECT_EQ(viewpoint.parent(), Ref<Object>(first->object())) << "the signal just passed";
    EXPECT_EQ(viewpoint.localPosition().x, 4) << "a little further out than beside the first";

    // Straight-line distance from the player to the signal, whether it lies ahead or behind.
    const auto gapTo = [](const TrackItem& signal) {
        return glm::distance(signal.object().position(), Game::player->position());
    };
    // The gaps are compared directly after the view changes its parent. Much later the next signal
    // would be nearer in any case and would prove nothing about the moment of the move.
    ASSERT_TRUE(runUntil([&] { return viewpoint.parent() == Ref<Object>(next->object()); }, 200));
    EXPECT_LE(gapTo(*next), gapTo(*first)) << "moved on only once the next is the nearer";
    EXPECT_EQ(viewpoint.localPosition().x, 4);
}

}  // namespace
}  // namespace velmora
