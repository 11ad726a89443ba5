#include "platform/desktop/render/widget_layer.h"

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

}  // namespace

WidgetLayer::WidgetLayer() : program(kVertexShader, kFragmentShader) {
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

}  // namespace velmora
