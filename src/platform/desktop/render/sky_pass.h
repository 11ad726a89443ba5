#pragma once

#include "platform/desktop/render/billboard_pass.h"
#include "platform/sky/sky_shapes.h"

namespace velmora {

/// Draws hills, clouds, stars and the dome, near to far, underneath what the land has left
/// uncovered. Lives with the renderer from the first sky on.
class SkyPass {
public:
    SkyPass(BillboardPass& billboards, DrawStatistics& statistics);

    void draw(const SceneView& view);

private:
    void drawHills(const SceneView& view);
    void drawNight(const SceneView& view);
    void drawDome(const SceneView& view);

    BillboardPass& billboards;
    DrawStatistics& statistics;
    SceneProgram hill_program;
    SceneProgram cloud_program;
    SceneProgram star_program;
    SceneProgram moon_program;
    SceneProgram clear_program;
    SceneProgram sheet_program;
    gl::Texture cloud_shapes;
    gl::VertexArray hill_layout;
    gl::Buffer hill_vertices;
    /// Kept to leave out what lies outside the view.
    std::vector<HillVertex> hills;
};

}  // namespace velmora
