/*
 * Turns billboards into triangles on the processor and draws them all with one call. The
 * constructor records the vertex layout once; each submission then refills the buffer and adds its
 * triangles to the statistics. Another program can use the same vertices if it is in use before
 * submitting.
 */
#include "platform/desktop/render/billboard_pass.h"

namespace velmora {
namespace {

// Plain triangles: a software renderer pays far more for each instance than for six vertices.
struct Vertex {
    Vec3 offset;
    Vec2 corner;
    Vec4 color;
};

constexpr std::array<Vec2, 6> kCorners{{{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}};

// Brightness falls from 1 at the centre to 0 on the unit circle: halfway out it is 0.75 squared,
// about 0.56. Without the clamp, squaring would light the corners again, where the value is -1.
constexpr const char* kFragmentShader = R"(
in vec2 v_corner;
in vec4 v_color;
out vec4 o_color;

void main() {
    float body = max(1.0 - dot(v_corner, v_corner), 0.0);
    o_color = v_color * (body * body);
}
)";

}  // namespace

const char* const BillboardPass::kVertexShader = R"(
layout(location = 0) in vec4 a_offset;
layout(location = 1) in vec2 a_corner;
layout(location = 2) in vec4 a_color;
out vec3 v_offset;
out vec2 v_corner;
out vec4 v_color;

void main() {
    v_offset = a_offset.xyz;
    v_corner = a_corner;
    v_color = a_color;
    gl_Position = view_projection * a_offset;
#ifdef IN_SKY
    gl_Position.z = gl_Position.w * u_sky_depth;
#endif
}
)";

BillboardPass::BillboardPass(DrawStatistics& statistics)
    : statistics(statistics), program(kVertexShader, kFragmentShader) {
    layout.bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices.id());
    // Three components feed a vec4; OpenGL fills in w as 1, which makes the offset a point to
    // project.
    gl::attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, offset));
    gl::attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, corner));
    gl::attribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
}

void BillboardPass::draw(std::span<const Billboard> billboards) {
    program.use();
    submit(billboards);
}

void BillboardPass::submit(std::span<const Billboard> billboards) {
    if (billboards.empty()) return;
    std::vector<Vertex> corners;
    corners.reserve(billboards.size() * kCorners.size());
    for (const Billboard& billboard : billboards) {
        for (const Vec2 corner : kCorners) {
            // The right and up vectors reach from the centre to the edges, so they are half the
            // width and height.
            corners.push_back(
                {billboard.center + billboard.right * corner.x + billboard.up * corner.y, corner,
                 billboard.color});
        }
    }
    layout.bind();
    vertices.fill(GL_ARRAY_BUFFER, corners, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    statistics.count(static_cast<int>(corners.size() / 3));
}

}  // namespace velmora
