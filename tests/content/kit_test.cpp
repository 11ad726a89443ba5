/*
 * Checks the tools that content is built with. Each solid is built in a turned, moved and mirrored
 * place, and its signed volume is compared with one worked out by hand, which shows up holes and
 * turned faces at once. The bundle test zips templates, opens them as a package and follows a
 * reference between two nodes after loading.
 */
#include "content/kit/bundle.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/template_node.h"
#include "platform/assets/package.h"
#include "platform/scene/object.h"
#include "platform/spline/spline.h"
#include "platform/spline/spline_follower.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

/// Negative for a solid that is inside out, and wrong for one with a hole or a turned face.
float volumeOf(const MeshBuilder& mesh) {
    float volume = 0;
    const auto& corners = mesh.vertices();
    // Every three vertices are one triangle. Each triangle forms a tetrahedron with the origin,
    // and the signed volumes add up to that of the solid wherever it lies, as long as it is
    // closed.
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 a = corners[i].position;
        const Vec3 outward = glm::cross(corners[i + 1].position - a, corners[i + 2].position - a);
        EXPECT_GT(glm::dot(outward, corners[i].normal), 0);
        volume += glm::dot(a, outward) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsHoweverTheyAreGiven) {
    // A 2 by 2 square without a 1 by 1 corner has an area of 3, so a prism of height 2 holds 6,
    // whichever way round the outline or the heights are given.
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<std::pair<std::function<void(MeshBuilder&)>, float>> solids{
        {[](auto& mesh) {
             mesh.block({1, 2, 3}, {0, 0, 0}, {});
         },
         6},
        {[](auto& mesh) {
             mesh.beam({0, 0, 0}, {0, -5, 0}, {1, 2}, {});
         },
         10},
        {[&](auto& mesh) { mesh.prism(ell, 0, 2, {}); }, 6},
        {[&](auto& mesh) {
             mesh.prism({ell.rbegin(), ell.rend()}, 0, 2, {});
         },
         6},
        {[&](auto& mesh) { mesh.prism(ell, 2, 0, {}); }, 6},
        {[](auto& mesh) {
             // With four sides the base is a square of area 2, and 2 * 3 / 3 = 2.
             mesh.cone({0, 0, 0}, {3, 0, 0}, 1, 0, 4, {});
         },
         2},
        {[](auto& mesh) { mesh.ellipsoid(Vec3(0), Vec3(1), 4, {.smooth_below = 90}); }, 4.0f / 3},
    };
    for (const auto& [add, volume] : solids) {
        // A mirror swaps the winding of a triangle, so the volume would come out negative if the
        // builder did not turn the faces back.
        for (const float mirror : {1.0f, -1.0f}) {
            MeshBuilder mesh;
            const auto scope = mesh.at(placed({5, 6, 7}, fromEuler({10, 20, 30}), {mirror, 1, 1}));
            add(mesh);
            EXPECT_NEAR(volumeOf(mesh), volume, 1e-3f);
        }
    }
}

using Bundles = test::EngineTest;

TEST_F(Bundles, APackageOpensWithItsMainTemplateFirstAndItsReferencesWhole) {
    TemplateNode top("Top");
    TemplateNode& track = top.addChild("Track").add("Spline");
    top.add("SplineFollower", {{"spline", track.reference()}, {"position", 2.5f}});
    Bundle bundle;
    bundle.addTemplate("a/part", TemplateNode("Part"));
    // The main template is added last and is also last by name, so neither order would put it
    // first.
    bundle.addTemplate("z/main", top);

    const auto package = Package::fromBytes(asBytes(bundle.zipped()));

    EXPECT_THAT(package->templateNames(), testing::ElementsAre("z/main", "a/part"));
    const auto follower = package->load("z/main").component<SplineFollower>();
    EXPECT_EQ(follower->spline->name(), "Track");
    EXPECT_EQ(follower->position, 2.5);
}

}  // namespace
}  // namespace velmora
