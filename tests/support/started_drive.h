#pragma once

#include <functional>

#include "driving/game.h"
#include "driving/input_controller.h"
#include "support/booted_game.h"
#include "support/hand.h"

namespace velmora::test {

/// The real game, taken straight into a drive with the starter train, no hints and no frame-rate
/// probe.
class DriveTest : public GameTest {
protected:
    static constexpr int kGoodsEngine = 103;
    static constexpr int kGoodsWagons = 124;

    /// Boots, and sets up a morning trip along these stations that the test may still change.
    void planTrip(const std::vector<int>& station_ids = {1, 2, 3});
    /// Puts up the loading panel of the planned trip's drive.
    void startLoading();
    /// Runs until the loading panel has closed.
    void openDrive();
    /// Does the door work, and runs until the levers are free.
    void boardPassengers();
    /// Drags a lever up by that share of its travel, or down.
    void dragLever(const std::string& lever, float share);
    /// Sets the throttle lever to that share, by dragging it.
    void throttleTo(float share);
    /// Drives by the display to the next stop and comes to rest a few units from its stopping
    /// point, with the single lever. Returns once the stop has begun, or false after `limit`
    /// seconds.
    bool driveToNextStop(float limit = 400);
    /// Drives by the display at a little under the limit, stopping for nothing, until the trip
    /// ends or `limit` seconds have passed.
    bool driveUntilTheEnd(float limit = 400);

    Hand hand{engine};

private:
    bool drive(const std::function<bool()>& done, bool stopping, float limit);
};

}  // namespace velmora::test
