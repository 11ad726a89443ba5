#pragma once

#include <functional>

#include "platform/desktop/gl/objects.h"
#include "platform/desktop/gl/program.h"
#include "platform/desktop/gl/render_target.h"

namespace velmora {

/// Smooths the edges of a finished picture in one pass over the screen: where the brightness
/// steps, it blends along the step. Far cheaper than several samples a pixel where a processor
/// draws the pixels. Needs a current context from its creation to its end.
class EdgeFilter {
public:
    EdgeFilter();

    /// The framebuffer to draw the picture into, with depth, of this size.
    GLuint target(glm::ivec2 size);
    /// Into `framebuffer`, which it leaves bound, its depth overwritten and the depth test off.
    /// Where given, `hide` lays into its cleared depth, at the nearest depth, the pixels that will
    /// be covered: those are left as they were.
    void apply(GLuint framebuffer, const std::function<void()>& hide = {});
    /// How many pixels each way from its own a pixel's result reads.
    static constexpr int kReach = 5;

private:
    /// Keeps the pixels where nothing steps, and blends the rest.
    gl::Program flat;
    gl::Program blend;
    gl::VertexArray nothing;
    glm::ivec2 extent{0};
    gl::Renderbuffer depth;
    std::optional<gl::TextureTarget> picture;
};

}  // namespace velmora
