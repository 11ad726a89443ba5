/*
 * Sets up small scenes of cubes and checks what the view builder makes of them: which copies are
 * drawn, at which level of detail, in which batches and order, and what casts shadows. Each check
 * builds the views afresh from the current objects, so a test changes one thing and asks again.
 * Further tests cover lamp glare, rays through screen points, and reading models from a file held
 * in memory. Quality settings outlive the views, so tests that raise them set them back at the
 * end.
 */
#include "content/kit/glb_writer.h"
#include "content/kit/mesh_builder.h"
#include "platform/assets/template.h"
#include "platform/graphics/box_target.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/quality.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/view/view_builder.h"
#include "platform/scene/object.h"
#include "platform/sky/sky.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

// Encodes a cube centred on the origin as a glb file in memory, so no test needs a model on disk.
Bytes cubeFile(float side) {
    MeshBuilder cube;
    cube.box(Vec3(0), Vec3(side), Color::hex(0x336699));
    const std::string file = encodeGlb(cube);
    return {file.begin(), file.end()};
}

class ViewTest : public test::EngineTest {
protected:
    // Puts the given JSON fields into a MeshRenderer and makes an object of it. The mesh names in
    // them are looked up in the fixture's library.
    MeshRenderer& addRenderer(std::string_view fields) {
        const std::string json = fmt::format(
            R"({{"name": "Cube", "components": [{{"component": "MeshRenderer", {}}}]}})", fields);
        return *instantiate(parseTemplate(json, "cube", *library)).component<MeshRenderer>();
    }

    static std::vector<std::size_t> copiesPerBatch() {
        const std::vector<SceneView> views = buildSceneViews();
        std::vector<std::size_t> counts;
        // The counts keep the order of the batches, so a test can check both how copies are
        // grouped and what is drawn first.
        for (const MeshBatch& batch : views.at(0).opaque) counts.push_back(batch.instances.size());
        return counts;
    }

    std::shared_ptr<AssetLibrary> library =
        AssetLibrary::ofFiles({{"near.glb", cubeFile(1)}, {"far.glb", cubeFile(2)}});
    Camera& camera = Object::create("Eye").add<Camera>();
};

TEST_F(ViewTest, EachCopyIsCulledAndGivenItsLevel) {
    addRenderer(R"("mesh": "near.glb",
        "levels": [{"from": 50, "mesh": "far.glb"}, {"from": 150, "mesh": null}],
        "instances": [[[0, 0, -9]], [[90, 0, 9]], [[0, 0, 9], [0, 45, 0], [2, 2, 2], "#ff0000"],
                      [[0, 0, 60]], [[0, 0, 100]], [[0, 0, 200]], [[0, 0, 400]]])");
    // The copies at z = -9 and x = 90 are out of sight. The one at 9 is near, those at 60 and 100
    // use the far mesh, and beyond 150 the null mesh draws nothing.
    EXPECT_THAT(copiesPerBatch(), testing::ElementsAre(1, 2));
    quality::setLevel(3);
    // The higher level stretches the distances: the copy at 60 is still near, and the one at 200
    // still gets the far mesh.
    EXPECT_THAT(copiesPerBatch(), testing::ElementsAre(2, 2));
    quality::setLevel(0);
}

TEST_F(ViewTest, TheShadowMapIsKeyedToTheSunItsSquareAndItsCastersAndCastsTheSimplestShapes) {
    Light& sun = Object::create("Sun").add<Light>();
    sun.kind = Light::Kind::Sun;
    sun.color = Color::hex(0xFFFFFF);
    sun.intensity = 1;
    sun.object().setEuler({50, 30, 0});
    MeshRenderer& cube =
        addRenderer(R"("mesh": "near.glb", "levels": [{"from": 50, "mesh": "far.glb"},
        {"from": 150, "mesh": null}], "instances": [[[0, 0, 9]], [[2, 0, 12]]])");
    quality::setLevel(3);
    quality::setShadows(true);
    // Returned by value, since the views it comes from are gone when the call ends.
    const auto shadows = [] { return *buildSceneViews().at(0).shadows; };
    const ShadowView first = shadows();
    ASSERT_EQ(first.casters.size(), 1u);
    // The cubes are less than 50 away and are drawn with the near mesh, yet the map takes the far
    // one. Comparing pointers works because the library hands out the same mesh again.
    EXPECT_EQ(first.casters[0].mesh, library->load<Mesh>("far.glb").get());

    const float texel = first.texel_size;
    camera.object().setPosition({0, 0, texel * 0.1f});
    EXPECT_EQ(shadows().scene_key, first.scene_key) << "the eye moved within a texel";
    camera.object().setPosition({0, 0, texel * 3});
    EXPECT_NE(shadows().scene_key, first.scene_key) << "the square moved";
    camera.object().setPosition({0, 0, 0});
    // Back at the origin the key is the old one, so it depends on the scene's state and not on how
    // often something changed.
    EXPECT_EQ(shadows().scene_key, first.scene_key);
    cube.object().setPosition({0, 0, texel * 3});
    EXPECT_NE(shadows().scene_key, first.scene_key) << "a caster moved";
    // Each change is undone before the next, so that a new key can only come from the sun here.
    cube.object().setPosition({0, 0, 0});
    sun.object().setEuler({50, 31, 0});
    EXPECT_NE(shadows().scene_key, first.scene_key) << "the sun moved";
    quality::setShadows(false);
    quality::setLevel(0);
}

TEST_F(ViewTest, OnlyWhatCanShadeSomethingInSightCastsIntoTheMap) {
    Light& sun = Object::create("Sun").add<Light>();
    sun.kind = Light::Kind::Sun;
    sun.color = Color::hex(0xFFFFFF);
    sun.intensity = 1;
    // One cube ahead, one high up behind the eye: with the sun behind the eye, the second's
    // shadow falls ahead into sight; with the sun ahead, it falls further behind.
    addRenderer(R"("mesh": "near.glb", "instances": [[[0, 0, 9]], [[0, 20, -10]]])");
    quality::setLevel(3);
    quality::setShadows(true);
    const auto casters = [] {
        const ShadowView shadows = *buildSceneViews().at(0).shadows;
        return shadows.casters.empty() ? 0u : shadows.casters[0].instances.size();
    };
    // A cube 20 up throws its shadow 20 / tan(50°), about 17, along the sun's direction: from z =
    // -10 to about 7 in front of the eye, or to -27 with the sun turned round.
    sun.object().setEuler({50, 0, 0});
    EXPECT_EQ(casters(), 2u);
    sun.object().setEuler({50, 180, 0});
    EXPECT_EQ(casters(), 1u);
    quality::setShadows(false);
    quality::setLevel(0);
}

TEST_F(ViewTest, WhatTheFogHidesIsLeftOut) {
    // The far plane is moved well past the cube at 500, so that only the fog can remove it.
    camera.far_clip = 1000;
    addRenderer(R"("mesh": "near.glb", "instances": [[[0, 0, 60]], [[0, 0, 500]]])");
    Sky& sky = Object::create("Sky").add<Sky>();
    EXPECT_THAT(copiesPerBatch(), testing::ElementsAre(2));
    sky.mood = SkyMood::Fog;
    EXPECT_THAT(copiesPerBatch(), testing::ElementsAre(1));
    const SceneView fog = buildSceneViews().at(0);
    // Half of one step in 255 is the least that can still change a pixel. The reach has to lie
    // beyond that point, but by less than 5 per cent, or copies would be drawn in vain.
    EXPECT_LT(fog.visibilityAt(fog.sightReach()), 0.5f / 255);
    EXPECT_GT(fog.visibilityAt(fog.sightReach() * 0.95f), 0.5f / 255);
}

TEST_F(ViewTest, RenderersShareADrawCallUntilOneChangesItsMaterial) {
    camera.object().setPosition({0, 0, -10});
    MeshRenderer& first = addRenderer(R"("mesh": "near.glb")");
    MeshRenderer& second = addRenderer(R"("mesh": "near.glb")");
    EXPECT_THAT(copiesPerBatch(), testing::ElementsAre(2));
    // A material that differs in one field can no longer share the draw call, though the mesh is
    // the same.
    first.material.emission = Color::hex(0xFF0000);
    EXPECT_THAT(copiesPerBatch(), testing::ElementsAre(1, 1));
    // The eye is at z = -10 and looks along z, so the second cube is now behind it.
    second.object().setPosition({0, 0, -30});
    EXPECT_THAT(copiesPerBatch(), testing::ElementsAre(1));
    first.setEnabled(false);
    EXPECT_THAT(copiesPerBatch(), testing::IsEmpty());
}

TEST_F(ViewTest, WhatStandsOnTheGroundUnderTheEyeIsDrawnBeforeIt) {
    camera.object().setPosition({0, 1, 0});
    // The far cube, stretched to 120 by 2 by 120, becomes a floor whose top is at 0, just under
    // the eye. Its centre is 20 away, between the two small cubes.
    addRenderer(R"("mesh": "far.glb", "instances": [[[0, -1, 20], [0, 0, 0], [60, 1, 60]]])");
    addRenderer(R"("mesh": "near.glb", "instances": [[[0, 0, 8]], [[0, 0, 30]]])");
    // Both small cubes come first although the floor was added before them and its centre is
    // nearer than the second cube.
    EXPECT_THAT(copiesPerBatch(), testing::ElementsAre(2, 1));
}

TEST_F(ViewTest, ACabHoldsStillFarFromTheOrigin) {
    Object& train = Object::create("Train");
    camera.object().setParent(train);
    camera.object().setLocalPosition({0.1234f, 1.3f, 0});
    Object& desk = addRenderer(R"("mesh": "near.glb")").object();
    desk.setParent(train);
    desk.setLocalPosition({0, 1.3f, 0.7f});
    for (const float x : {0.0f, 16000.3f, 31000.7f}) {
        train.setPosition({x, 0, 0});
        // Near 31000 neighbouring floats are about 0.002 apart, far more than the 0.00001 allowed.
        // The offset from the eye therefore can't come from subtracting world positions held as
        // floats.
        EXPECT_NEAR(buildSceneViews().at(0).opaque.at(0).instances.at(0).rows[0].w, -0.1234f,
                    1e-5f);
    }
}

TEST_F(ViewTest, ALampsGlareSpansAFewPixelsFarOffAndNoBlotCloseBy) {
    SceneView view;
    view.viewpoint.far_clip = 300;
    constexpr float kLampHalo = 0.3f;
    // The glare's radius over its distance: the angle that it takes up in the eye.
    const auto angleAt = [&](float distance) {
        // addHalo appends, so the list is emptied for the halo at index 0 to be the new one.
        view.billboards.clear();
        view.addHalo({0, 0, distance}, kLampHalo, Vec3(0, 1, 0));
        return glm::length(view.billboards.at(0).right) / distance;
    };
    // At a middling distance the glare keeps its true size, 0.3 / 20 = 0.015. Further off and
    // close by the angle stays the same instead, as the next checks show.
    EXPECT_NEAR(angleAt(20), kLampHalo / 20, 1e-6f);
    EXPECT_NEAR(angleAt(200), angleAt(250), 1e-6f);
    EXPECT_NEAR(angleAt(2), angleAt(6), 1e-6f);
    // At its true size the glare would take up 0.3 / 2 = 0.15 at this distance; it has to stay
    // below 0.05.
    EXPECT_LT(angleAt(2), kLampHalo / 6);
}

TEST_F(ViewTest, ARayThroughAScreenPointHitsTheNearestBoxThere) {
    camera.object().setEuler({0, 90, 0});
    const auto addBox = [](Vec3 position) -> Object& {
        Object& box = Object::create("Box");
        box.setPosition(position);
        box.add<BoxTarget>();
        return box;
    };
    // The box further off is added first, so the order of adding can't be what makes the lever
    // win.
    addBox({9.9f, 2, -3});
    Object& lever = addBox({9, 2, -3});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec2 point = camera.toScreen(lever.position());
        // Facing along x, z = -3 is to the right and y = 2 is above, so both coordinates exceed
        // the middle: screen points count from the lower left.
        EXPECT_TRUE(glm::all(glm::greaterThan(point, Vec2(screen::size()) / 2.0f)));
        EXPECT_EQ(BoxTarget::firstHitBy(camera.rayThrough(point)).get(), &lever);
        EXPECT_FALSE(BoxTarget::firstHitBy(camera.rayThrough(point - Vec2(200, 0))));
    }
}

TEST_F(ViewTest, AModelComesBackAsWrittenAndADamagedOneIsRefused) {
    const Asset<Mesh> mesh = library->load<Mesh>("far.glb");
    EXPECT_EQ(mesh->bounds().max, Vec3(1));
    EXPECT_EQ(mesh->geometry().indices.size(), 36u);
    EXPECT_EQ(mesh->geometry().vertices.at(0).color, Pixel(0x33, 0x66, 0x99, 255));
    // The part after # asks for something by name inside the file, and an unknown name is refused
    // like a damaged file.
    EXPECT_THROW(library->load<Mesh>("far.glb#missing"), ContentError);

    const Bytes whole = cubeFile(1);
    const auto replacing = [&](std::string_view text, std::string_view by) {
        Bytes changed = whole;
        // Overwrites bytes in place from the first match, so both texts need the same length to
        // keep the file's offsets right, and the text has to occur in it.
        std::ranges::copy(by, changed.begin() + asText(whole).find(text));
        return changed;
    };
    // The cube has 6 * 4 = 24 corners. A count of 99 claims more than the file holds, and 12 is
    // fewer than its faces use.
    for (const Bytes& damaged : {Bytes(whole.begin(), whole.end() - 40), Bytes(),
                                 replacing(R"("count":24)", R"("count":99)"),
                                 replacing(R"("count":24)", R"("count":12)")}) {
        const auto broken = AssetLibrary::ofFiles({{"a.glb", damaged}});
        // geometry() is part of the check, so it holds whether the damage shows on loading or only
        // when the geometry is read.
        EXPECT_THROW(broken->load<Mesh>("a.glb")->geometry(), ContentError);
    }
}

}  // namespace
}  // namespace velmora
