#include "platform/desktop/render/frame_uniforms.h"

namespace velmora {
namespace {

constexpr GLuint kFrameBinding = 0;

constexpr const char* kPrelude = R"(
layout(std140) uniform Frame {
    mat4 view_projection;
    mat4 shadow_projection;
    vec3 eye;              float time;
    vec3 light_direction;  float darkness;
    vec3 direct_light;     float snow_cover;
    vec3 sky_light;        float shadow_texel;
    vec3 ground_light;     float shadow_reach;
    vec3 zenith;           float dissolve_end;
    vec3 horizon;          float dissolve_rate;
    vec3 glow;             float haze_density;
    vec3 sun_direction;    float grain_reach;
    vec4 lamp_area;
    float saturation;
    // From a pixel's window place and depth to its offset times its 1 / w.
    mat4 unproject;
};

vec3 hazeColor(vec3 direction) {
    float sunward = dot(direction, sun_direction) * 0.5 + 0.5;
    sunward *= sunward;
    return horizon + glow * (sunward * sunward);
}
)";

/// Mirrors the block above.
struct Block {
    Mat4 view_projection;
    Mat4 shadow_projection;
    std::array<Vec4, 11> rows;
    Mat4 unproject;
};

/// Takes a pixel's window place and depth back to its offset, scaled by the pixel's 1 / w, which
/// the shader divides out. Worked in double precision from the single precision that the vertex
/// shader projects with, so that the offset found again is the one that was projected.
Mat4 unprojection(const Viewpoint& viewpoint) {
    const glm::dvec2 size(viewpoint.size);
    glm::dmat4 to_device(1);
    to_device[0][0] = 2 / size.x;
    to_device[1][1] = 2 / size.y;
    to_device[2][2] = 2;
    to_device[3] = glm::dvec4(-1, -1, -1, 1);
    return Mat4(glm::inverse(glm::dmat4(viewpoint.viewProjection())) * to_device);
}

}  // namespace

SceneProgram::SceneProgram(std::string_view vertex_source, std::string_view fragment_source,
                           const std::string& defines)
    : Program(vertex_source, fragment_source, defines + kPrelude) {
    bindBlock("Frame", kFrameBinding);
    use();
    set("u_texture", kMaterialUnit);
    set("u_noise", kNoiseUnit);
    set("u_shadow_map", kShadowUnit);
    set("u_lamp_map", kLampUnit);
}

void FrameUniforms::upload(const SceneView& view, Vec4 lamp_area) {
    const Ambience& air = view.ambience;
    const float far_clip = view.viewpoint.far_clip;
    // With no sky to dissolve into, things stay whole up to the far clip.
    const float dissolve_end = view.sky ? far_clip : far_clip * 100;
    const Block block{view.viewpoint.viewProjection(),
                      view.shadows ? view.shadows->view_projection : Mat4(1),
                      {{{view.viewpoint.eye, view.time},
                        {air.light_direction, air.darkness},
                        {air.direct_light, air.snow_cover},
                        {air.sky_light, view.shadows ? view.shadows->texel_size : 0},
                        {air.ground_light, view.shadows ? view.shadows->reach : 0},
                        {air.zenith, dissolve_end},
                        {air.horizon, 1 / (far_clip * (1 - kDissolveStart))},
                        {air.glow, air.haze_density},
                        {air.sun_direction, view.grain_reach},
                        lamp_area,
                        Vec4(air.saturation)}},
                      unprojection(view.viewpoint)};
    buffer.fill(GL_UNIFORM_BUFFER, std::span(&block, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, buffer.id());
}

}  // namespace velmora
