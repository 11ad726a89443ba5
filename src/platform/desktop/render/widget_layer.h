#pragma once

#include "platform/desktop/gl/objects.h"
#include "platform/desktop/gl/program.h"
#include "platform/desktop/gl/render_target.h"
#include "platform/desktop/widget_pass.h"

namespace velmora {

/// The widgets over a scene kept in a picture of their own, premultiplied on a transparent
/// ground, where only what changed since they were last drawn there is drawn again, and blended
/// over each frame where any widget lies. A processor that draws in software spends most of a
/// frame of widgets on sending their triangles, and the widgets seldom change while a scene moves
/// beneath them. Needs a current context from its creation to its end.
class WidgetLayer {
public:
    WidgetLayer();

    /// Brings the picture up to `list`, which it draws with `widgets`, at the screen's size.
    void update(const DrawList& list, WidgetPass& widgets);
    /// Blends the picture over `framebuffer`, which it leaves bound.
    void composite(GLuint framebuffer);

private:
    gl::Program program;
    gl::VertexArray layout;
    gl::Buffer corners;
    GLsizei corner_count = 0;
    glm::ivec2 extent{0};
    std::optional<gl::TextureTarget> picture;
    /// The widgets that the picture shows, absent while it shows nothing.
    std::optional<DrawList> drawn;
};

}  // namespace velmora
