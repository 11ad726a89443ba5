#pragma once

#include "platform/base/fields.h"
#include "platform/graphics/texture.h"

namespace velmora {

enum class Blend {
    Opaque,
    /// By the alpha of colour, vertices and texture: glass, lettering.
    Transparent,
    /// Only adds light: a beam.
    Additive,
};

/// How a surface looks. It is a plain value: each renderer has its own, and those with equal ones
/// share a draw call.
struct Material {
    static constexpr Color kNoLight{0, 0, 0};

    /// Multiplies the colours of the vertices.
    Color color;
    /// Multiplies everything, emission too.
    Asset<Texture> texture;
    Blend blend = Blend::Opaque;
    bool two_sided = false;
    /// Shows its colour whatever the light.
    bool unlit = false;

    Color emission = kNoLight;
    /// Further emission, which comes on with the dusk.
    Color night_emission = kNoLight;
    /// The colour that vertices with alpha 0 take at night, under an opaque material.
    Color window_light = Color::hex(0xFFD98C);
    /// The radius of a glare round the mesh in the colour that it gives off, seen from afar.
    float halo = 0;

    /// How much it mirrors the sky and the sun: paint 0.3, glass and water 1.
    float gloss = 0;
    /// The strength of a fine mottle fixed in the world (grass 0.25, ballast 0.5), which also
    /// ripples a glossy surface. Not for things that move.
    float grain = 0;
    /// The width of one speck of it.
    float grain_size = 0.1f;
    /// How far snow covers its upward faces in snowy weather.
    float snow = 0.9f;
    /// The share of sun and sky that reaches it: a cab 0.85, a tunnel 0.2. Below 1 it gets no
    /// shadows, snow or street light, and spot and point lights show on it by day.
    float daylight = 1;

    VELMORA_FIELDS(Material, color, texture, blend, two_sided, unlit, emission, night_emission,
                   window_light, halo, gloss, grain, grain_size, snow, daylight);

    bool indoors() const { return daylight < 1; }
    Vec3 emissionAt(float lamps_on) const {
        return emission.rgb() + night_emission.rgb() * lamps_on;
    }
    bool operator==(const Material&) const = default;
};

}  // namespace velmora
