#pragma once

namespace velmora {

/// The experience that fills the bar of a driver level.
int getRange(int level);

/// What a trip has earned, and where the profile stood before it was paid.
struct TripPayout {
    int coins = 0;
    int xp = 0;
    /// For finishing, for agendas and for stops.
    int trip_gems = 0;
    /// Each brings one more gem.
    int level_rises = 0;

    int level_before = 1;
    int xp_before = 0;
    int gems_before = 0;
};

/// Credits the coins, gems and experience of the trip that has just ended to the profile in one
/// step, raises the driver level, and saves.
TripPayout payOutTrip();

}  // namespace velmora
