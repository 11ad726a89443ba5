#include "platform/desktop/render/widget_layer.h"

#include <numbers>

namespace velmora {
namespace {

/// Blended by whole squares of this side, where any widget touches them: a pass over the whole
/// window costs a processor that draws in software about as much as the widgets it saves.
constexpr int kTile = 64;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
uniform vec2 screen_size;
void main() {
    gl_Position = vec4(position / screen_size * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
out vec4 result;
void main() {
    result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
})";

// The widget pass's placing of a corner, at the nearest depth.
constexpr std::string_view kCoverVertexShader = R"(
layout(location = 0) in vec2 position;
uniform vec2 screen_size;
void main() {
    gl_Position = vec4(position / screen_size * 2.0 - 1.0, -1.0, 1.0);
})";

constexpr std::string_view kCoverFragmentShader = R"(
out vec4 result;
void main() {
    result = vec4(0.0);
})";

/// Whether the triangle from index `first` leaves its pixels wholly opaque: one colour of the
/// glyph sheet's solid texels, at full alpha.
bool opaqueAt(const DrawList& list, const DrawList::Batch& batch, std::uint32_t first) {
    if (batch.texture || !list.glyphs) return false;
    const Vec2 solid(1.0f / static_cast<float>(list.glyphs->side));
    for (std::uint32_t corner = 0; corner < 3; ++corner) {
        const DrawList::Vertex& vertex = list.vertices[list.indices[first + corner]];
        if (vertex.uv != solid || vertex.color[3] != 255) return false;
    }
    return true;
}

/// A triangle that hides fewer square pixels costs the front end of a renderer that draws in
/// software about as much as it spares: most of the triangles are slivers along rounded corners,
/// which hold little of the area.
constexpr float kLeastHiddenArea = 256;

/// The triangle with each side moved inwards by `margin`, scaled about its inner circle's centre;
/// none where too little of it would be left.
std::optional<std::array<Vec2, 3>> shrunk(const std::array<Vec2, 3>& corners, float margin) {
    const float a = glm::distance(corners[1], corners[2]);
    const float b = glm::distance(corners[2], corners[0]);
    const float c = glm::distance(corners[0], corners[1]);
    const float perimeter = a + b + c;
    const Vec2 span1 = corners[1] - corners[0];
    const Vec2 span2 = corners[2] - corners[0];
    const float area = 0.5f * std::abs(span1.x * span2.y - span1.y * span2.x);
    if (perimeter <= 0) return std::nullopt;
    const float inner_radius = 2 * area / perimeter;
    if (inner_radius <= margin) return std::nullopt;
    const float scale = (inner_radius - margin) / inner_radius;
    if (area * scale * scale < kLeastHiddenArea) return std::nullopt;
    if (margin <= 0) return corners;
    const Vec2 centre = (a * corners[0] + b * corners[1] + c * corners[2]) / perimeter;
    std::array<Vec2, 3> inner;
    for (std::size_t i = 0; i < 3; ++i) inner[i] = centre + (corners[i] - centre) * scale;
    return inner;
}

}  // namespace

WidgetLayer::WidgetLayer()
    : program(kVertexShader, kFragmentShader),
      depth_program(kCoverVertexShader, kCoverFragmentShader) {
    layout.bind();
    glBindBuffer(GL_ARRAY_BUFFER, corners.id());
    gl::attribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
    glBindVertexArray(0);
}

void WidgetLayer::update(const DrawList& list, WidgetPass& widgets) {
    if (extent != screen::size()) {
        extent = screen::size();
        drawn.reset();
        picture.reset();
        picture.emplace(extent, GL_NEAREST);
    }
    const std::optional<Rect> changed = drawn ? changedArea(*drawn, list) : Rect{{}, Vec2(extent)};
    if (!changed) return;
    const auto [corner, size] = pixelsCovering(*changed, extent);
    glBindFramebuffer(GL_FRAMEBUFFER, picture->framebuffer.id());
    glViewport(0, 0, extent.x, extent.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    widgets.draw(list, Rect{corner, corner + size});
    drawn = list;
    covers.clear();

    std::vector<Vec2> quads;
    for (const Rect& part : touchedTiles(list, kTile)) {
        for (const Vec2 at : {part.min, Vec2(part.max.x, part.min.y), part.max, part.min, part.max,
                              Vec2(part.min.x, part.max.y)}) {
            quads.push_back(at);
        }
    }
    corners.fill(GL_ARRAY_BUFFER, quads, GL_DYNAMIC_DRAW);
    corner_count = static_cast<GLsizei>(quads.size());
}

void WidgetLayer::composite(GLuint destination) {
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    if (corner_count == 0) return;
    glViewport(0, 0, extent.x, extent.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.use();
    program.set("screen_size", Vec2(extent));
    program.set("picture", 0);
    picture->color.bind();
    layout.bind();
    glDrawArrays(GL_TRIANGLES, 0, corner_count);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

const WidgetLayer::Cover& WidgetLayer::coverWith(int margin) {
    const auto known = covers.find(margin);
    if (known != covers.end()) return known->second;
    Cover& cover = covers[margin];
    if (!drawn) return cover;
    // A pixel whose centre lies within a triangle is drawn by it; one at most `margin` pixels
    // each way from a point of the shrunk triangle lies in the whole one.
    const float inset =
        margin > 0 ? static_cast<float>(margin + 1) * std::numbers::sqrt2_v<float> : 0;
    std::vector<Vec2> points;
    for (const DrawList::Batch& batch : drawn->batches) {
        const PixelBox drawable = scissorOf(batch.clip);
        const glm::ivec2 low = drawable.corner + margin;
        const glm::ivec2 high = glm::min(drawable.corner + drawable.size, extent) - margin;
        const glm::ivec2 corner = glm::max(low, 0);
        if (glm::any(glm::lessThanEqual(high, corner))) continue;
        const auto first = static_cast<GLint>(points.size());
        const std::uint32_t end = batch.first_index + batch.index_count;
        for (std::uint32_t index = batch.first_index; index + 2 < end; index += 3) {
            if (!opaqueAt(*drawn, batch, index)) continue;
            std::array<Vec2, 3> corners;
            for (std::uint32_t at = 0; at < 3; ++at)
                corners[at] = drawn->vertices[drawn->indices[index + at]].position;
            if (const auto inner = shrunk(corners, inset)) {
                points.insert(points.end(), inner->begin(), inner->end());
            }
        }
        const auto count = static_cast<GLsizei>(points.size()) - first;
        if (count == 0) continue;
        const PixelBox scissor{corner, high - corner};
        if (!cover.runs.empty() && cover.runs.back().scissor == scissor) {
            cover.runs.back().count += count;
        } else {
            cover.runs.push_back({scissor, first, count});
        }
    }
    cover.corners.fill(GL_ARRAY_BUFFER, points, GL_DYNAMIC_DRAW);
    return cover;
}

void WidgetLayer::hideCovered(int margin) {
    const Cover& cover = coverWith(margin);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    if (cover.runs.empty()) return glDepthFunc(GL_LEQUAL);
    glViewport(0, 0, extent.x, extent.y);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_ALWAYS);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_SCISSOR_TEST);
    depth_program.use();
    depth_program.set("screen_size", Vec2(extent));
    cover_layout.bind();
    glBindBuffer(GL_ARRAY_BUFFER, cover.corners.id());
    gl::attribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
    for (const Cover::Run& run : cover.runs) {
        glScissor(run.scissor.corner.x, run.scissor.corner.y, run.scissor.size.x,
                  run.scissor.size.y);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace velmora
