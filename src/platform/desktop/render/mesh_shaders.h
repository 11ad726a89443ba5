/*
 * GLSL text for the two kinds of program that MeshPass builds: one shades meshes, the other draws
 * shadow casters for their depth alone. MeshPass puts the shared inputs before either vertex
 * shader, and for the shading pair adds a define for each feature bit, so the names tested by the
 * ifdefs must match kFeatureDefines; a misspelt one would silently leave its branch out. Positions
 * are handled as offsets from the eye, so a pixel's range and view direction follow from its
 * offset alone. Names used without a declaration, such as view_projection and hazeColor, come with
 * SceneProgram.
 */
#pragma once

/// Sun and sky light are worked out for each vertex, haze for each pixel. All else is switched on
/// by a define, so that a draw pays only for what it shows.
namespace velmora::mesh_shaders {

// The locations must match the attribute calls in MeshPass. Those from 4 on advance once per copy:
// a_transform fills 4 to 6, one row of the placement in each, and a_tint takes 7. Only three
// floats feed a_position, so GL fills its w with 1, and the product with a_transform picks up the
// translation; normals are given a w of 0 to escape it.
inline constexpr const char* kInputs = R"(
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat3x4 a_transform;
layout(location = 7) in vec4 a_tint;
)";

inline constexpr const char* kVertex = R"(
uniform vec4 u_color;
uniform vec3 u_emission;
uniform vec4 u_window_light;
uniform vec4 u_surface;  // Daylight, snow, two-sided, unlit.

#ifdef GRAIN
out vec3 v_offset;
#endif
out vec3 v_lit;
out float v_alpha;
out vec2 v_uv;
out vec3 v_sunlit;
out vec3 v_shadow;
out vec3 v_albedo;
out vec3 v_normal;

void main() {
    vec3 offset = a_position * a_transform;
    gl_Position = view_projection * vec4(offset, 1.0);
#ifdef GRAIN
    v_offset = offset;
#endif
    vec3 normal = normalize(vec4(a_normal, 0.0) * a_transform);
    normal *= 1.0 - 2.0 * u_surface.z * step(0.0, dot(normal, offset));

    vec3 albedo = a_color.rgb * a_tint.rgb * u_color.rgb;
    float snow = u_surface.y * clamp(normal.y * 2.2 - 0.55, 0.0, 1.0);
    albedo = mix(albedo, vec3(0.88, 0.89, 0.92) + 0.16 * albedo.g, snow);
    albedo = mix(vec3(dot(albedo, vec3(0.3, 0.55, 0.15))), albedo, max(saturation, u_surface.w));

    float facing = dot(normal, light_direction);
    // Faces that look away from the sun still differ a little, which keeps shapes readable.
    vec3 ambient = mix(ground_light, sky_light, normal.y * 0.5 + 0.5) * (1.0 + 0.08 * facing);
    float sunned = clamp(facing, 0.0, 1.0);
    vec3 sunlit = albedo * direct_light * (sunned * (1.6 - 0.6 * sunned) * u_surface.x);
    v_lit = mix(albedo * ambient * u_surface.x, albedo, u_surface.w) + u_emission;
    v_lit = mix(v_lit, u_window_light.rgb, (1.0 - a_color.a) * u_window_light.a);
#ifdef SHADOWS
    v_sunlit = sunlit;
    v_shadow = (shadow_projection * vec4(offset + normal * shadow_texel * 1.5, 1.0)).xyz * 0.5 + 0.5;
#else
    v_lit += sunlit;
#endif
    v_alpha = a_color.a * a_tint.a * u_color.a;
    v_uv = a_uv;
    v_albedo = albedo;
    v_normal = normal;
}
)";

// The global offset must be set before localLight or lampLight runs. The 12 rows of u_lights are
// kMostLights times kRowsPerLight, and the 64.0 in lampLight must equal kHeightSpan in the lamp
// map: an alpha of 0.75 puts a lamp 16 units above the map's centre. Its light is full down to 5
// units below the lamp and gone at 10. Shadows fade out over the last sixth of their reach. Colour
// leaves multiplied by alpha, so a u_covering of 0 yields zero alpha and purely adds.
inline constexpr const char* kFragment = R"(
uniform sampler2D u_texture;
uniform sampler2D u_noise;
uniform highp sampler2DShadow u_shadow_map;
uniform sampler2D u_lamp_map;
uniform vec2 u_grain;  // Strength, repeats per unit.
uniform float u_gloss;
uniform float u_covering;  // 0 for a material that only adds light.
uniform int u_light_count;
uniform vec4 u_lights[12];

#ifdef GRAIN
in vec3 v_offset;
#endif
in vec3 v_lit;
in float v_alpha;
in vec2 v_uv;
in vec3 v_sunlit;
in vec3 v_shadow;
in vec3 v_albedo;
in vec3 v_normal;
out vec4 o_color;

// Found again from the pixel's place and depth, which the renderer gives every pixel anyway: each
// input that a pixel reads costs the renderer's triangle setup. Grain, which a small change of place
// can move to the next speck, reads it as an input.
vec3 offset;

float sunshine(float range) {
#ifdef SOFT_SHADOWS
    vec2 texel = 1.0 / vec2(textureSize(u_shadow_map, 0));
    float lit = (texture(u_shadow_map, v_shadow + vec3(texel * vec2(0.6, 0.3), 0.0)) +
                 texture(u_shadow_map, v_shadow - vec3(texel * vec2(0.6, 0.3), 0.0))) * 0.5;
#else
    float lit = texture(u_shadow_map, v_shadow);
#endif
    vec2 aside = abs(v_shadow.xy - 0.5);
    float rim = max(max(aside.x, aside.y) * 2.0, range / shadow_reach);
    return max(lit, clamp(rim * 6.0 - 5.0, 0.0, 1.0));
}

vec3 localLight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < u_light_count; ++i) {
        vec4 place = u_lights[3 * i], aim = u_lights[3 * i + 1], color = u_lights[3 * i + 2];
        vec3 ray = offset - place.xyz;
        float square = dot(ray, ray);
        float inverse_length = inversesqrt(square + 1e-4);
        ray *= inverse_length;
        float fall = max(1.0 - square * inverse_length * place.w, 0.0);
        float cone = clamp((dot(ray, aim.xyz) - aim.w) * color.w, 0.0, 1.0);
        // Wrapped, or a headlight would graze the track without lighting it.
        float facing = clamp(0.7 - 0.5 * dot(ray, v_normal), 0.0, 1.0);
        sum += color.rgb * (fall * cone * cone * facing);
    }
    return sum;
}

vec3 lampLight() {
    vec4 pool = texture(u_lamp_map, (offset.xz - lamp_area.xz) * lamp_area.w + 0.5);
    float below = lamp_area.y + (pool.a - 0.5) * 64.0 - offset.y;
    float reach = clamp(min(below * 3.0 + 0.3, 2.0 - below * 0.2), 0.0, 1.0);
    return pool.rgb * (reach * (1.1 + 0.3 * v_normal.y));
}

void main() {
#ifdef GRAIN
    offset = v_offset;
#else
    offset = (unproject * vec4(gl_FragCoord.xyz, 1.0)).xyz / gl_FragCoord.w;
#endif
    float square = dot(offset, offset);
    float inverse_range = inversesqrt(square);
    float range = square * inverse_range;
    vec3 direction = offset * inverse_range;
    vec3 haze = hazeColor(direction);

    vec3 color = v_lit;
    float alpha = 1.0;
    float sun = 1.0;
#ifdef BLENDED
    alpha = v_alpha;
#endif
#ifdef SHADOWS
    sun = sunshine(range);
    color += v_sunlit * sun;
#endif
    vec3 lamplight = vec3(0.0);
#ifdef LIGHTS
    lamplight += localLight();
#endif
#ifdef LAMPS
    vec3 pool = lampLight();
    // Within a pool the lamp, not the moon, lights the ground, so that it reads warm on a blue
    // night rather than as a pale wash of both.
    color *= 1.0 - 0.7 * clamp(pool.g * 3.0, 0.0, 1.0);
    lamplight += pool;
#endif
#if defined(LIGHTS) || defined(LAMPS)
    color += v_albedo * lamplight / (1.0 + 0.55 * lamplight.g);
#endif
#ifdef TEXTURE
    vec4 texel = texture(u_texture, v_uv);
    color *= texel.rgb;
#ifdef BLENDED
    alpha *= texel.a;
#endif
#endif
    vec2 ripple = vec2(0.0);
#ifdef GRAIN
    vec2 spot = (offset.xz + eye.xz + offset.y * vec2(0.25, 0.4)) * u_grain.y;
    vec4 noise = (texture(u_noise, spot) - 0.5) * (u_grain.x * max(1.0 - range / grain_reach, 0.0));
    color *= 1.0 + noise.g;
    ripple = noise.ba;
#endif
#ifdef GLOSS
    vec3 normal = normalize(v_normal + vec3(ripple.x, 0.0, ripple.y));
    float slant = 1.0 - abs(dot(direction, normal));
    vec3 mirrored = reflect(direction, normal);
    vec3 seen = mix(haze, zenith, clamp(mirrored.y * 1.6, 0.0, 1.0));
    seen = mix(seen, ground_light * 0.55, clamp(-mirrored.y * 5.0, 0.0, 1.0));
    float sheen = u_gloss * (0.14 + 0.7 * slant * slant * slant);
    float glint = max(dot(mirrored, light_direction) * 16.0 - 15.0, 0.0);
    color = mix(color, seen, sheen) + direct_light * (glint * glint * glint * u_gloss * sun);
    alpha += (1.0 - alpha) * sheen * 0.5;
#endif

    float depth = range * haze_density;
    float visible = 1.0 / (1.0 + depth * (0.6 + depth * depth));
    // What is left of the alpha is filled by the sky, so that nothing pops in at the far clip.
    alpha *= clamp((dissolve_end - range) * dissolve_rate, 0.0, 1.0);
#ifdef BLENDED
    o_color = vec4(mix(haze * u_covering, color, visible), u_covering) * alpha;
#else
    o_color = vec4(mix(haze, color, visible), 1.0) * alpha;
#endif
}
)";

// Uses the same shadow_projection as the look-up in kVertex, so that stored and compared depths
// agree.
inline constexpr const char* kCasterVertex = R"(
void main() {
    gl_Position = shadow_projection * vec4(a_position * a_transform, 1.0);
}
)";

// Depth is written without any output from here. No texture is read and no pixel discarded, so
// see-through texels cast a solid shadow.
inline constexpr const char* kCasterFragment = "void main() {}";

}  // namespace velmora::mesh_shaders
