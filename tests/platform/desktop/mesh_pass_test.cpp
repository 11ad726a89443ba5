#include "platform/desktop/render/mesh_pass.h"

#include "platform/desktop/gl/surfaceless_context.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using MeshPassTest = test::EngineTest;

TEST_F(MeshPassTest, ShadersGoWithEachSceneAndThoseTheLastSceneToDrawDrewWithAreMadeFirst) {
    const gl::SurfacelessContext context;
    DrawStatistics statistics;
    MeshPass pass(statistics, 0);
    const auto mesh = std::make_shared<Mesh>(Geometry{
        {{.position = {0, 0, 0}}, {.position = {1, 0, 0}}, {.position = {0, 1, 0}}}, {0, 1, 2}});
    const Material plain;
    const Material glossy{.gloss = 0.5f};
    const auto batch = [&](const Material& material) {
        return MeshBatch{.mesh = mesh.get(), .material = &material, .instances = {{}}};
    };
    const std::vector both{batch(plain), batch(glossy)};
    const std::vector plain_only{batch(plain)};
    const SceneView view;

    EXPECT_TRUE(pass.prepare(both, view));
    EXPECT_EQ(pass.shaderCount(), 2);
    pass.dropUnused();
    EXPECT_EQ(pass.shaderCount(), 0) << "none is kept into the next scene";
    EXPECT_TRUE(pass.prepare(plain_only, view));
    EXPECT_EQ(pass.shaderCount(), 2) << "the scene before drew glossy too";
    EXPECT_FALSE(pass.prepare(plain_only, view));
    pass.dropUnused();
    pass.dropUnused();
    pass.dropUnused();
    pass.prepare(plain_only, view);
    EXPECT_EQ(pass.shaderCount(), 1)
        << "the last scene to draw drew nothing glossy; those after it drew nothing";
    pass.prepare(both, view);
    EXPECT_EQ(pass.shaderCount(), 2) << "a shader that went is made again";
}

}  // namespace
}  // namespace velmora
