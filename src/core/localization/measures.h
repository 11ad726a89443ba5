#pragma once

#include <string>

namespace velmora {

/// Figures with their units, in the player's language and in the unit that the speed-unit
/// setting chooses: kilometres or miles.
namespace measures {

/// From kilometres (or km/h) to miles (or mph).
inline constexpr float kMilesPerKilometre = 0.6214f;

/// "140 km/h" or "87 mph".
std::string speed(float kmh);
/// Kilometres or miles to the nearest tenth: "2.3 km".
std::string distance(float km);
/// Kilometres, or miles.
float distanceFigure(float km);
/// A figure already in the player's unit, as `distanceFigure` gives, with that unit.
std::string distanceWithUnit(std::string_view figure);
/// A count with its noun in the form that the language gives that number: "1 GEM", "3 GEMS",
/// "5 АЛМАЗОВ". The table has the rows `key.one`, `key.few` and `key.many`; "ZRL_PluralRule"
/// names the language's rule.
std::string count(int number, std::string_view key);
/// Tonnes: "84 t".
std::string weight(int tonnes);
/// "1200 XP", in the player's words for experience points.
std::string experience(int points);
/// Up to two decimals, without trailing zeros, with a point: "62.14", "1.5", "3".
std::string twoPlaces(float value);
/// `twoPlaces` with the language's decimal mark: "62,14".
std::string decimal(float value);
/// A km/h figure in the player's unit, rounded to a multiple of `step` in miles.
int speedFigure(float kmh, int step = 1);

}  // namespace measures
}  // namespace velmora
