/*
 * Holds the chosen quality level and the wish for shadows for the whole program.
 */
#include "platform/graphics/quality.h"

#include <algorithm>
#include <array>

namespace velmora::quality {
namespace {

// One row per level, in the order of the fields of `Preset`.
constexpr std::array<Preset, kLevels> kPresets{{
    {1.0f, 45, 0, 0, 0.6f, false},
    {1.15f, 70, 0, 0, 0.8f, false},
    {1.35f, 90, 1024, 60, 1, false},
    {1.6f, 120, 2048, 90, 1, true},
}};

int current_level = 0;
bool shadows_wanted = false;

}  // namespace

void setLevel(int level) {
    // Keeps the index that `preset` uses in range: 9 becomes 3, and -1 becomes 0.
    current_level = std::clamp(level, 0, kLevels - 1);
}

int level() {
    return current_level;
}

const Preset& preset() {
    return kPresets[current_level];
}

void setShadows(bool wanted) {
    shadows_wanted = wanted;
}

bool shadows() {
    // The wish alone: at level 1 it can be true while the preset's `shadow_map_side` is 0.
    return shadows_wanted;
}

}  // namespace velmora::quality
