/*
 * Checks that the camera bar stays on screen or slides away to the left, how a click brings it
 * back, and which camera category a drive opens with. Each case plans the trip and sets its
 * options before it opens the drive, then lets time run and looks again. The bar is judged by its
 * local x, which is 0 in view and below -200 once it has gone.
 */
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/queries.h"
#include "presentation/cameras/camera_controller.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using CameraBar = test::DriveTest;

TEST_F(CameraBar, StaysInViewUnlessThePlayerHasAskedForItToHide) {
    planTrip();
    openDrive();
    const Ref<Object> bar = test::findShown("CameraBar");
    ASSERT_TRUE(bar);
    runSeconds(12);
    EXPECT_EQ(bar->localPosition().x, 0);
    EXPECT_FALSE(test::findShown("CameraHandle"));
}

TEST_F(CameraBar, SlidesAsideWhenLeftAloneAndComesBackAtATouchOfTheLeftEdge) {
    planTrip();
    // Stored before the drive opens. With it unset, the case above still finds the bar at 0 after
    // 12 seconds, longer than the 10 waited here.
    preferences::setInt("gameplay3", 1);
    openDrive();
    const Ref<Object> bar = test::findShown("CameraBar");
    ASSERT_TRUE(bar);
    runSeconds(10);
    EXPECT_LT(bar->localPosition().x, -200);

    hand.clickAt({20, 300});
    runSeconds(1);
    EXPECT_EQ(bar->localPosition().x, 0);
    EXPECT_FALSE(test::findShown("CameraHandle"));

    // Once it has gone, a tab at the edge shows where to find it.
    runSeconds(10);
    const Ref<Object> handle = test::findShown("CameraHandle");
    ASSERT_TRUE(handle);
    const Rect tab = ui::screenRect(*handle);
    // The tab has to touch the left edge and yet reach more than 30 into the screen, so that there
    // is something to press.
    EXPECT_LE(tab.min.x, 0);
    EXPECT_GT(tab.max.x, 30);
    hand.clickAt(tab.centre());
    runSeconds(1);
    EXPECT_EQ(bar->localPosition().x, 0);
}

TEST_F(CameraBar, ATrainWithNoDoorsToWorkShowsItsFirstStationBeforeTheCab) {
    planTrip();
    trip().engine_id = kGoodsEngine;
    trip().coach_id = kGoodsWagons;
    openDrive();
    const CameraController& cameras = *Game::hub().cameraController;
    // Two looks at the same drive: the station view at 3 seconds, the cab by 13.
    runSeconds(3);
    EXPECT_EQ(cameras.currentCategory, CameraCategory::Station);
    runSeconds(10);
    EXPECT_EQ(cameras.currentCategory, CameraCategory::Driver);
}

}  // namespace
}  // namespace velmora
