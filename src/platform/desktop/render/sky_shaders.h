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
)";

inline constexpr const char* kHillVertex = R"(
layout(location = 0) in vec3 a_direction;
layout(location = 1) in vec3 a_slope;  // Lean to the side, share of the range's height, distance.
uniform float u_hill_height;
out vec3 v_color;

void main() {
    float distant = a_slope.z;
    vec3 direction = a_direction * vec3(1.0, mix(1.0, u_hill_height, min(distant * 2.0, 1.0)), 1.0);
    gl_Position = view_projection * vec4(direction, 0.0);
    gl_Position.z = gl_Position.w * u_sky_depth;

    float sunned = dot(vec3(direction.z, 0.0, -direction.x), light_direction) * a_slope.x;
    vec3 rock = mix(u_land * 0.7, vec3(0.22, 0.36, 0.6) * sky_light * 1.4, min(distant * 1.4, 1.0));
    float snow = smoothstep(0.125, 0.16, direction.y);
    rock = mix(rock, (sky_light + direct_light) * 1.15, snow) + direct_light * sunned * 0.22;
    vec3 haze = hazeColor(normalize(direction));
    vec3 foot = mix(haze, u_land, 0.3 * u_hill_contrast * (1.0 - distant));
    vec3 crest = mix(haze, rock, (mix(0.44, 0.3, distant) + snow * 0.3) * u_hill_contrast);
    v_color = mix(foot, crest, a_slope.y);
}
)";

inline constexpr const char* kHillFragment = R"(
in vec3 v_color;
out vec4 o_color;

void main() {
    o_color = vec4(v_color, 1.0);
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

inline constexpr const char* kDomeVertex = R"(
uniform mat4 u_unproject;
out vec3 v_direction;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    v_direction = (u_unproject * vec4(corner, 0.0, 1.0)).xyz;
    gl_Position = vec4(corner, u_sky_depth, 1.0);
}
)";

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
    color += (direct_light + glow * 0.6 + 0.2) * ((aura * 0.7 + disc * 2.0) * risen);
#endif
    vec3 land = mix(haze, u_land, 0.3 * u_hill_contrast);
    o_color = vec4(direction.y < 0.0 ? land : color, 1.0);
}
)";

}  // namespace velmora::sky_shaders
