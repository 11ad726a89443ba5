#include "platform/scene/object.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using CameraBar = test::DriveTest;

TEST_F(CameraBar, SlidesAsideWhenLeftAloneAndComesBackAtATouchOfTheLeftEdge) {
    planTrip();
    openDrive();
    const Ref<Object> bar = test::findShown("CameraBar");
    ASSERT_TRUE(bar);
    runSeconds(10);
    EXPECT_LT(bar->localPosition().x, -200);

    hand.clickAt({20, 300});
    runSeconds(1);
    EXPECT_EQ(bar->localPosition().x, 0);
}

}  // namespace
}  // namespace velmora
