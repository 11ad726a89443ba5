/*
 * Paints the sky from the nearest layer to the farthest, each filling only the share of a pixel
 * that the framebuffer's alpha leaves open. `prepare` gives each layer's program the same light
 * and one shared depth, and puts it in use for the draw that follows. The caller must have
 * blending on and depth writes off, and `view.sky` must be set, since it is read without a check.
 */
#include "platform/desktop/render/sky_pass.h"

#include <fmt/format.h>

#include "platform/desktop/render/sky_shaders.h"

namespace velmora {
namespace {

using namespace sky_shaders;

constexpr Vec3 kFarLand{0.33f, 0.45f, 0.27f};
constexpr Vec3 kFarSnow{0.9f, 0.92f, 0.95f};

// The shared text is an argument, so its braces are not read as format fields; the define lands
// before the shader code that tests it.
std::string declaring(const char* define) {
    return fmt::format("{}#define {}\n", kDeclarations, define);
}

/// The depth of a plane in front of all land that has begun to dissolve, in the screen's corners
/// too.
float skyDepth(const Viewpoint& viewpoint) {
    // The inverse scales give the ray to a corner at depth 1, and its length tells how much
    // farther land lies there than straight ahead. With both scales 1 it is about 1.73, so a
    // dissolve distance of 866 puts the plane at depth 500.
    const Mat4& projection = viewpoint.projection;
    const Vec3 corner(1 / projection[0][0], 1 / projection[1][1], 1);
    const float distance = viewpoint.far_clip * kDissolveStart / glm::length(corner);
    const Vec4 clip = projection * Vec4(0, 0, distance, 1);
    return clip.z / clip.w;
}

void prepare(SceneProgram& program, const SceneView& view) {
    const Ambience& air = view.ambience;
    program.use();
    program.set("u_sky_depth", skyDepth(view.viewpoint));
    program.set("u_cloud_lit", air.cloud_lit);
    program.set("u_cloud_shade", air.cloud_shade);
    program.set("u_land", lerp(kFarLand, kFarSnow, air.snow_cover) *
                              (air.sky_light + air.direct_light * air.light_direction.y));
    program.set("u_hill_contrast", air.hill_contrast);
}

}  // namespace

SkyPass::SkyPass(BillboardPass& billboards, DrawStatistics& statistics)
    : billboards(billboards),
      statistics(statistics),
      hill_program(kHillVertex, kHillFragment, kDeclarations),
      cloud_program(BillboardPass::kVertexShader, kCloudFragment, kDeclarations),
      star_program(BillboardPass::kVertexShader, kStarFragment, kDeclarations),
      moon_program(BillboardPass::kVertexShader, kStarFragment, declaring("MOON")),
      clear_program(kDomeVertex, kDomeFragment, kDeclarations),
      sheet_program(kDomeVertex, kDomeFragment, declaring("CLOUD_SHEET")),
      cloud_shapes(paintCloudShapes(), {}),
      hills(shapeHills()) {
    hill_layout.bind();
    hill_vertices.fill(GL_ARRAY_BUFFER, hills);
    gl::attribute(0, 3, GL_FLOAT, sizeof(HillVertex), offsetof(HillVertex, direction));
    // Three floats from `turn` on fill the shader's `a_place`, so the other two must follow it
    // directly in the vertex.
    gl::attribute(1, 3, GL_FLOAT, sizeof(HillVertex), offsetof(HillVertex, turn));
}

void SkyPass::draw(const SceneView& view) {
    // A pixel with alpha 0.7 takes 0.3 of what comes next: a cloud of opacity 0.5 raises it to
    // 0.85, and the dome fills the last 0.15. Drawn earlier, the dome would leave no room for the
    // rest.
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    if (view.ambience.hill_contrast > 0) drawHills(view);
    // Without `clear`, the dome paints a sheet of cloud instead.
    if (view.ambience.clear && view.sky->clouds) {
        prepare(cloud_program, view);
        cloud_shapes.bind(kMaterialUnit);
        billboards.submit(placeClouds(view.sky->cloud_drift, view.ambience.light_direction));
    }
    if (view.ambience.starlight > 0) drawNight(view);
    drawDome(view);
}

void SkyPass::drawHills(const SceneView& view) {
    prepare(hill_program, view);
    hill_program.set("u_hill_height", view.sky->hill_height);
    hill_program.set("u_open_sea", view.sky->open_sea);
    hill_layout.bind();
    // Most of the ring lies beside or behind the eye; a renderer without a GPU would shade its
    // corners and clip it all the same.
    for (const VertexRun& run :
         hillRunsInView(hills, view.viewpoint.viewProjection(), view.sky->hill_height)) {
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        statistics.count(run.count / 3);
    }
}

void SkyPass::drawNight(const SceneView& view) {
    const Ambience& air = view.ambience;
    prepare(star_program, view);
    billboards.submit(placeStars(view.viewpoint.pixelSize(), air.starlight));
    prepare(moon_program, view);
    billboards.submit(std::array{placeMoon(air.moon_direction, air.starlight)});
}

void SkyPass::drawDome(const SceneView& view) {
    SceneProgram& program = view.ambience.clear ? clear_program : sheet_program;
    prepare(program, view);
    program.set("u_unproject", glm::inverse(view.viewpoint.viewProjection()));
    program.set("u_drift", view.sky->cloud_drift);
    // The triangle's corners come from the vertex number alone, so no attributes are needed.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    statistics.count(1);
}

}  // namespace velmora
