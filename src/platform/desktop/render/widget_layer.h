#pragma once

#include <map>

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
    /// Lays into the depth of the bound framebuffer, at the nearest depth, the pixels that the
    /// picture's opaque shapes cover, there being nothing beneath them to see: what a scene draws
    /// there afterwards fails the depth test before it is shaded. With a `margin`, only those
    /// whose neighbours as far as that many pixels each way are covered too, for a pass that reads
    /// them. Leaves the depth test on, its function less or equal, and depth and colour writable.
    void hideCovered(int margin);

private:
    /// The shapes' triangles that `hideCovered` lays with a margin, and the scissors they need.
    struct Cover {
        struct Run {
            PixelBox scissor;
            GLint first = 0;
            GLsizei count = 0;
        };
        gl::Buffer corners;
        std::vector<Run> runs;
    };
    const Cover& coverWith(int margin);

    gl::Program program;
    gl::VertexArray layout;
    gl::Buffer corners;
    GLsizei corner_count = 0;
    glm::ivec2 extent{0};
    std::optional<gl::TextureTarget> picture;
    /// The widgets that the picture shows, absent while it shows nothing.
    std::optional<DrawList> drawn;
    gl::Program depth_program;
    gl::VertexArray cover_layout;
    /// By margin, for `drawn`.
    std::map<int, Cover> covers;
};

}  // namespace velmora
