#pragma once

#include <optional>

#include "core/trip/trip_types.h"
#include "pilot/player.h"

namespace velmora::pilot {

/// What is fixed of a free-drive trip. The player picks the rest.
struct TripWish {
    /// Package ids.
    std::optional<int> engine;
    std::optional<int> coaches;
    /// Station ids.
    std::optional<int> from;
    std::optional<int> to;
    std::optional<TripType> type;
    std::optional<int> weather;
    std::optional<float> hour;
    /// Every stop is made, behind one locomotive with the usual cars.
    bool plain = false;
};

/// Writes the saves of a player who owns every permit. Call it before the boot.
void ownEverything();
/// Writes gameplay settings of the player's picking. Call it before the boot.
void pickSettings(Player& player);

/// Fixes a single trip of one leg: one that ends at a buffer stop, or one with points beyond its
/// end.
void wishForLeg(Player& player, bool to_terminus, TripWish& wish);

/// The first card of each step, which a new player owns: a plain single trip in the clear
/// morning.
TripWish firstChoices();

/// Goes from the main menu through the set-up steps, downloading what the trip needs, and begins.
void setUpFreeDrive(Player& player, const TripWish& wish);
/// From the end of a drive, through the debriefing if there is one, to the menu scene.
void returnToMenu(Player& player);

}  // namespace velmora::pilot
