/*
 * Holds one fixed drawing style per scenery layer and looks it up by the layer's position in the
 * table. A style sets the culling squares, the drawing range, the detail level, shadows and the
 * material fields. Layers that must match share constants, such as the sleeper texture in the open
 * and in tunnels.
 */
#include "content/routes/scenery/layer_styles.h"

#include "platform/graphics/material.h"

namespace velmora {

namespace {

constexpr float kLarge = 112;
// For `trim` and `fine`, which are drawn to 46 and 50 only: a square of 112 would be wider than
// the whole circle in view.
constexpr float kSmall = 40;
// Shared by the tunnel and its sleepers, so that both are darkened alike.
constexpr float kTunnelDaylight = 0.55f;

// Used by near and far hedges so that they look the same. It must stay above `kStyles`, which
// copies it while both are initialised in order of definition.
const JsonFields kFoliage{{"grain", 0.45f}, {"grain_size", 0.16f}, {"snow", 0.7f}};

/// In the order of `Layer`.
const std::array<LayerStyle, kLayerCount> kStyles{{
    {.name = "ground", .tile = kLarge, .material = {{"grain", 0.2f}, {"snow", 1}}},
    {.name = "water",
     .tile = 2 * kLarge,
     .material = {{"gloss", 0.75f}, {"grain", 0.1f}, {"grain_size", 0.3f}, {"snow", 0}}},
    {.name = "ballast",
     .tile = kLarge,
     .material = {{"grain", 0.5f}, {"grain_size", 0.035f}, {"snow", 0.6f}}},
    {.name = "sleepers",
     .tile = kLarge,
     .range = 110,
     .material = {{"blend", Blend::Transparent}, {"snow", 0.3f}},
     .texture = kSleeperTexture},
    {.name = "solid", .tile = kLarge, .casts_shadow = true, .material = {{"snow", 0.8f}}},
    {.name = "facades", .tile = kLarge, .range = 150},
    {.name = "masonry",
     .tile = kLarge,
     .casts_shadow = true,
     .material = {{"grain", 0.08f}, {"snow", 0.6f}}},
    {.name = "hedges", .tile = kLarge, .range = 220, .casts_shadow = true, .material = kFoliage},
    {.name = "glass",
     .tile = kLarge,
     .material = {{"blend", Blend::Transparent}, {"two_sided", true}, {"snow", 0}}},
    {.name = "lettering",
     .tile = kLarge,
     .range = 110,
     .material = {{"blend", Blend::Transparent}, {"unlit", true}},
     .texture = kLetteringTexture},
    {.name = "trim",
     .tile = kSmall,
     .range = 46,
     .casts_shadow = true,
     .material = {{"snow", 0.5f}}},
    {.name = "tunnel",
     .tile = kLarge,
     .material = {{"daylight", kTunnelDaylight}, {"night_emission", Color::hex(0x14100A)}}},
    {.name = "tunnel sleepers",
     .tile = kLarge,
     .range = 60,
     .material = {{"blend", Blend::Transparent}, {"daylight", kTunnelDaylight}},
     .texture = kSleeperTexture},
    {.name = "lights", .tile = 2 * kLarge, .material = {{"unlit", true}}},
    {.name = "far hedges", .tile = kLarge, .detail = 1, .casts_shadow = true, .material = kFoliage},
    {.name = "furrows",
     .tile = kLarge,
     .range = 130,
     .detail = 1,
     .material = {{"grain", 0.2f}, {"snow", 1}}},
    {.name = "markings", .tile = kLarge, .range = 50, .detail = 1, .material = {{"snow", 1}}},
    {.name = "fine",
     .tile = kSmall,
     .range = 50,
     .detail = 1,
     .casts_shadow = true,
     .material = {{"two_sided", true}}},
}};

}  // namespace

const LayerStyle& styleOf(Layer layer) {
    // `at` throws for a layer beyond the table, but a row in the wrong place goes unnoticed, and
    // one left out at the end becomes a default style with no name and a tile of 0.
    return kStyles.at(static_cast<std::size_t>(layer));
}

}  // namespace velmora
