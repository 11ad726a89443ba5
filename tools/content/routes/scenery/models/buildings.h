#pragma once

#include "content/kit/noise.h"
#include "content/routes/plan/route_description.h"
#include "content/routes/scenery/parts.h"

// Buildings stand on their origin with their front towards -z, and reach into the ground so that
// they can stand on a slope.
namespace velmora {

inline constexpr float kStoreyHeight = 1.5f;
inline constexpr float kFoundationDepth = 2.5f;

struct HouseStyle {
    /// Along the front, and from front to back.
    Vec2 size{5, 4};
    int storeys = 2;
    Color wall;
    Color roof;
    /// Rise over run.
    float pitch = 0.8f;
    float overhang = 0.25f;
    /// How far in from the ends the ridge stops; 0 leaves gables.
    float hip = 0;
    /// Boards on the upper storeys, with a balcony.
    std::optional<Color> timber;
    bool windows = true;
    bool chimney = true;
    /// The share of the windows that are lit at night.
    float lit = 0.4f;
};

/// Walls and roof as they are built in that landscape. Styles whose numbers follow each other
/// differ in colour.
HouseStyle localStyle(Landscape landscape, int number, Dice& dice);

Parts house(const HouseStyle& style, Dice& dice);
/// A flat-roofed city block with bands of windows.
Parts cityBlock(Vec2 size, int storeys, int number, Dice& dice);
Parts church(Landscape landscape, Dice& dice);

/// Four walls from the foundations up to `height`, darker at their foot.
void addWalls(MeshBuilder& mesh, Vec2 size, float height, Color color);
/// A pyramid on a square of this width.
void addSpire(MeshBuilder& mesh, Vec3 foot, float width, float height, Color color);

}  // namespace velmora
