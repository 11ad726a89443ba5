/*
 * Runs a MeshPass without a window and judges it by counts, not pixels: shaders held in the first
 * test, draw calls and triangles in the second. The first takes prepare and dropUnused through
 * several scenes with different materials. The second lays rows of tiny triangles inside, across
 * and beyond the side of the view and checks into how many draws their index order is cut.
 */
#include "platform/desktop/render/mesh_pass.h"

#include <fmt/format.h>

#include "platform/desktop/gl/surfaceless_context.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using MeshPassTest = test::EngineTest;

TEST_F(MeshPassTest, ShadersGoWithEachSceneAndThoseTheLastSceneToDrawDrewWithAreMadeFirst) {
    // Made before the pass and destroyed after it, as the pass needs a GL context for its shaders.
    const gl::SurfacelessContext context;
    DrawStatistics statistics;
    MeshPass pass(statistics, 0);
    const auto mesh = std::make_shared<Mesh>(Geometry{
        {{.position = {0, 0, 0}}, {.position = {1, 0, 0}}, {.position = {0, 1, 0}}}, {0, 1, 2}});
    const Material plain;
    // Gloss calls for a shader of its own, which is why two materials give a count of 2.
    const Material glossy{.gloss = 0.5f};
    const auto batch = [&](const Material& material) {
        // The batch holds bare pointers, so the mesh and the materials must outlive it.
        return MeshBatch{.mesh = mesh.get(), .material = &material, .instances = {{}}};
    };
    const std::vector both{batch(plain), batch(glossy)};
    const std::vector plain_only{batch(plain)};
    const SceneView view;

    // The result is true when something had to be made, and false once all is there, as the third
    // call shows.
    EXPECT_TRUE(pass.prepare(both, view));
    EXPECT_EQ(pass.shaderCount(), 2);
    pass.dropUnused();
    EXPECT_EQ(pass.shaderCount(), 0) << "none is kept into the next scene";
    // Only the plain material is asked for, but glossy was drawn in the scene before, so both
    // shaders are made.
    EXPECT_TRUE(pass.prepare(plain_only, view));
    EXPECT_EQ(pass.shaderCount(), 2) << "the scene before drew glossy too";
    EXPECT_FALSE(pass.prepare(plain_only, view));
    // The first drop ends the scene that drew only plain. The other two end scenes that drew
    // nothing, and those must not wipe out what is remembered.
    pass.dropUnused();
    pass.dropUnused();
    pass.dropUnused();
    pass.prepare(plain_only, view);
    EXPECT_EQ(pass.shaderCount(), 1)
        << "the last scene to draw drew nothing glossy; those after it drew nothing";
    pass.prepare(both, view);
    EXPECT_EQ(pass.shaderCount(), 2) << "a shader that went is made again";
}

/// Small triangles in a row facing the eye, 10 ahead of it, at these sideways places in this order.
Geometry triangleRow(std::span<const float> places) {
    Geometry row;
    for (const float x : places) {
        // Each triangle gets three vertices of its own, so the order of places is the order of the
        // triangles: the second uses the indices 3, 4 and 5.
        const auto first = static_cast<std::uint32_t>(row.vertices.size());
        for (const Vec3 corner :
             {Vec3(x - 0.05f, -0.05f, 10), Vec3(x, 0.05f, 10), Vec3(x + 0.05f, -0.05f, 10)}) {
            row.vertices.push_back({.position = corner, .normal = {0, 0, -1}});
        }
        row.indices.insert(row.indices.end(), {first, first + 1, first + 2});
    }
    return row;
}

TEST_F(MeshPassTest, TrianglesAcrossASideOfTheViewAreDrawnApartInTheirPlaceInTheOrder) {
    const gl::SurfacelessContext context;
    DrawStatistics statistics;
    MeshPass pass(statistics, 0);
    SceneView view;
    // The sides of the view pass 10 aside at the row's distance.
    view.viewpoint.projection = glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 0.5f, 100.0f);
    view.viewpoint.size = {64, 64};
    const Material plain;
    // Runs of triangles in the mesh's order: inside the view, across its right side, beyond it.
    enum Lies { kInside, kAcross, kBeyond };
    struct Case {
        std::vector<std::pair<Lies, int>> runs;
        int draws;
        int triangles;
    };
    // In the first case the 8 across split the row into draws of 300, 8 and 300. In the second the
    // 16 inside lie between two runs across, and the two expected draws are the first 32 triangles
    // and the last 300. Triangles beyond the side are not counted: 300 inside, 100 beyond and 4
    // across give 304.
    const std::array cases{
        Case{{{kInside, 300}, {kAcross, 8}, {kInside, 300}}, 3, 608},
        Case{{{kAcross, 8}, {kInside, 16}, {kAcross, 8}, {kInside, 300}}, 2, 332},
        Case{{{kBeyond, 64}, {kInside, 100}}, 1, 100},
        Case{{{kInside, 200}}, 1, 200},
        Case{{{kAcross, 100}}, 1, 100},
        Case{{{kInside, 300}, {kBeyond, 100}, {kAcross, 4}}, 2, 304},
    };
    for (const Case& shown : cases) {
        std::vector<float> places;
        for (const auto& [lies, count] : shown.runs) {
            for (int at = 0; at < count; ++at) {
                // Inside places run from -7.5 to 7.2, clear of the sides at 10 and -10. A triangle
                // at 10 reaches from 9.95 to 10.05, across the side, and one at 12 is wholly
                // outside.
                const float spread = static_cast<float>(at % 50) * 0.3f;
                places.push_back(lies == kInside ? spread - 7.5f : lies == kAcross ? 10 : 12);
            }
        }
        SCOPED_TRACE(fmt::format("case of {} triangles", places.size()));
        const auto mesh = std::make_shared<Mesh>(triangleRow(places));
        // The three rows are the identity, so a place in the mesh is the same place in the world.
        const MeshBatch batch{
            .mesh = mesh.get(),
            .material = &plain,
            .instances = {{.rows = {Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)}}},
        };
        // The pass writes its counts into this object, given to its constructor, so it is cleared
        // before each case.
        statistics = {};
        pass.draw(std::span(&batch, 1), view);
        EXPECT_EQ(statistics.draw_calls, shown.draws);
        EXPECT_EQ(statistics.triangles, shown.triangles);
    }
}

}  // namespace
}  // namespace velmora
