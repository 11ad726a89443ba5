#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pilot/player.h"

namespace velmora::pilot {

/// A short name for what the screen shows: the scene, the menu screen, and the canvases, pages,
/// steps and dialogs in view. Screens that are added later get names of their own unasked.
std::string screenName();
/// The canvases, pages, steps and dialogs in view, by name.
std::set<std::string> screenParts();

/// Whether the main menu is on show, with nothing over it.
bool atMainMenu();

/// Leaves whatever is shown for the main menu by the buttons and keys that a player would use.
/// False when it is not reached within `limit` seconds of game time.
bool reachMainMenu(Player& player, float limit = 120);

/// Closes the drive's hints and notices that wait for a press.
void dismissHints(Player& player);

/// The controls that a press at their middle would reach, as shown now.
std::vector<Ref<Object>> reachableControls();

/// Looks through what is on show for texts that do not fit or that show a key the language lacks,
/// and for controls of one panel that lie over those of another. Each fault counts once, however
/// many pictures show it.
class TextAudit {
public:
    TextAudit();

    /// Checks what is shown now; `where` names it in the report.
    void check(const std::string& where);

    int clipped() const { return static_cast<int>(clipped_texts.size()); }
    int missing() const { return static_cast<int>(missing_keys.size()); }
    int overlaps() const { return static_cast<int>(overlapping.size()); }
    /// One line a fault, to the error stream.
    void report() const;

private:
    /// The keys of each language, by `OptionsData::language`.
    std::vector<std::set<std::string, std::less<>>> keys;
    std::set<std::string, std::less<>> any_keys;
    /// Each fault, with where it was first seen.
    std::map<std::string, std::string> clipped_texts;
    std::map<std::string, std::string> missing_keys;
    std::map<std::string, std::string> overlapping;

    void checkOverlaps(const std::string& where);
};

}  // namespace velmora::pilot
