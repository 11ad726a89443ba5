/*
 * Holds the sky's GLSL, whose fragment shaders give colour already multiplied by opacity, ready to
 * be blended beneath what is drawn. Hills and dome write alpha 1 and so close a pixel to whatever
 * follows; clouds write their opacity; stars and moon write 0, which adds their light and still
 * lets the dome in behind them. Hills and dome both end at `u_sky_depth` after the division by w,
 * so nearer land hides them. The defines `MOON` and `CLOUD_SHEET` each turn one shader into a
 * second.
 */
#pragma once

namespace velmora::sky_shaders {

/// Goes before each shader of the sky.
inline constexpr const char* kDeclarations = R"(
#define IN_SKY
uniform float u_sky_depth;
uniform vec3 u_cloud_lit;
uniform vec3 u_cloud_shade;
uniform vec3 u_land;
uniform float u_hill_contrast;
uniform vec2 u_open_sea;

// How far a direction has turned from the land towards the sea; without a sea, never.
float seaward(vec3 direction) {
    return dot(normalize(direction.xz + 1e-6), u_open_sea) + 2.0 * length(u_open_sea) - 1.75;
}
)";

inline constexpr const char* kHillVertex = R"(
layout(location = 0) in vec3 a_direction;
layout(location = 1) in vec3 a_place;  // Turn round the horizon, rise, distance.
uniform float u_hill_height;
out vec3 v_direction;
out vec3 v_place;

void main() {
    v_direction = a_direction;
    v_direction.y *= mix(1.0, u_hill_height, a_place.z);
    v_direction.y = min(v_direction.y, v_direction.y * clamp(0.2 - 2.5 * seaward(a_direction), 0.0, 1.0));
    v_place = a_place;
    gl_Position = view_projection * vec4(v_direction, 0.0);
    gl_Position.z = gl_Position.w * u_sky_depth;
}
)";

/// The ranges, and below the horizon the plain that leads up to them.
inline constexpr const char* kHillFragment = R"(
uniform sampler2D u_noise;
in vec3 v_direction;
in vec3 v_place;
out vec4 o_color;

void main() {
    float distant = v_place.z;
    float height = v_direction.y;
    float drop = max(-height, 0.0);
    vec2 spot = height < 0.0 ? v_direction.xz * (0.06 / (drop + 0.03))
                             : vec2(v_place.x * 6.0 + height * 0.3, height * 1.3 + distant);
    float relief = textureLod(u_noise, spot, 0.0).r;
    float lean = relief - textureLod(u_noise, spot + vec2(0.03, 0.025), 0.0).r;
    float sunned = clamp(lean * 7.0, -1.0, 1.0);

    vec3 green = u_land * mix(0.72, 1.15, smoothstep(0.42, 0.5, relief));
    vec3 rock = mix(green, vec3(0.28, 0.48, 0.78) * sky_light, min(distant * 1.3, 1.0));
    float snow = smoothstep(0.15, 0.16, height - 0.015 + lean * 0.16);
    rock = mix(rock, sky_light * 1.25 + direct_light * 0.4, snow);
    rock += direct_light * (sunned * (0.14 * distant + 0.16 * snow));

    float contrast = 0.4 - 0.2 * distant + (0.1 + 0.16 * distant) * v_place.y + 0.35 * snow;
    contrast += min(drop * 1.5, 0.4);
    float sea = smoothstep(0.0, 0.1, seaward(v_direction)) * step(height, 0.001);
    rock = mix(rock, vec3(0.2, 0.5, 0.8) * (sky_light + direct_light * 0.4), sea);
    contrast = mix(contrast, 0.42, sea);
    o_color = vec4(mix(hazeColor(normalize(v_direction)), rock, contrast * u_hill_contrast), 1.0);
}
)";

/// A billboard's colour holds the side that the sun is on, the haze, the shape and the opacity.
inline constexpr const char* kCloudFragment = R"(
uniform sampler2D u_texture;
in vec3 v_offset;
in vec2 v_corner;
in vec4 v_color;
out vec4 o_color;

void main() {
    vec4 puff = texture(u_texture, vec2(v_corner.x * 0.5 + 0.5, v_color.z - v_corner.y * 0.125));
    float lit = clamp(puff.g + (puff.r - 0.5) * v_color.x, 0.0, 1.0);
    vec3 color = mix(u_cloud_shade, u_cloud_lit, lit);
    color = mix(color, hazeColor(normalize(v_offset)), v_color.y);
    o_color = vec4(color, 1.0) * (puff.a * v_color.a);
}
)";

/// Stars, and with MOON the moon: light that is added to the dome.
inline constexpr const char* kStarFragment = R"(
uniform sampler2D u_noise;
in vec2 v_corner;
in vec4 v_color;
out vec4 o_color;

void main() {
    float radius = length(v_corner);
    float rim = max(1.0 - radius, 0.0);
#ifdef MOON
    float seas = 0.62 + 0.55 * textureLod(u_noise, v_corner * 0.6, 0.0).r;
    float light = max(smoothstep(0.2, 0.19, radius) * seas, rim * rim * rim * 0.4);
#else
    float light = rim;
#endif
    o_color = vec4(v_color.rgb * light, 0.0);
}
)";

// The corners (-1, -1), (3, -1) and (-1, 3) make one triangle that covers the whole screen. The
// unprojected point is not divided by w because only its direction counts, which requires that
// `u_unproject` lead to a space with the eye at its origin.
inline constexpr const char* kDomeVertex = R"(
uniform mat4 u_unproject;
out vec3 v_direction;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    v_direction = (u_unproject * vec4(corner, 0.0, 1.0)).xyz;
    gl_Position = vec4(corner, u_sky_depth, 1.0);
}
)";

// The sheet is looked up as a flat layer overhead, and 0.16 keeps its scale finite at the horizon,
// where it fades into haze below a height of 0.2. In the clear sky, haze falls with the fourth
// power: all of it at the horizon, about 6% at height 0.5. The sun's aura peaks at 1 where
// `sunward` is 1, as 1.004 keeps the divisor above zero, and is down to about 0.03 at 0.9. `risen`
// fades aura and disc out as the sun's height goes from 0 to -0.1.
inline constexpr const char* kDomeFragment = R"(
uniform sampler2D u_noise;
uniform float u_drift;
in vec3 v_direction;
out vec4 o_color;

void main() {
    vec3 direction = normalize(v_direction);
    vec3 haze = hazeColor(direction);
    float height = max(direction.y, 0.0);
#ifdef CLOUD_SHEET
    vec2 spot = direction.xz * (0.2 / (height + 0.16)) + u_drift * vec2(0.03, 0.012);
    vec3 cloud = mix(u_cloud_shade, u_cloud_lit, textureLod(u_noise, spot, 0.0).r);
    vec3 color = mix(haze, cloud, min(height * 5.0, 1.0));
#else
    float low = 1.0 - height;
    low *= low;
    vec3 color = mix(zenith, haze, low * low);
    float sunward = max(dot(direction, sun_direction), 0.0);
    float aura = 0.004 / (1.004 - sunward) * sunward;
    float disc = smoothstep(0.99955, 0.99972, sunward);
    float risen = clamp(sun_direction.y * 10.0 + 1.0, 0.0, 1.0);
    color += (direct_light + glow * 0.6 + 0.2) * ((aura * 0.5 + disc * 2.0) * risen);
#endif
    o_color = vec4(color, 1.0);
}
)";

}  // namespace velmora::sky_shaders
