#pragma once

// The analytics events that the start of a drive sends.
namespace velmora {

/// Counts one more trip started from the menu, and reports the count.
void countTripFromMenu();
/// Reports the player's settings the first time in a run.
void reportSettingsOnce();
void reportTripChoices();

}  // namespace velmora
