/*
 * Runs whole frames through an Engine with an off-screen backend and judges them by colours and
 * triangle counts. shoot runs a frame and stores its picture; seenAt then finds a world point
 * through the main camera and averages the pixels round it, so it speaks of the last shot only.
 * Tests of hour, weather and shadow compare a shot with values noted from earlier ones. The others
 * cover the scene with a panel, compare a large mesh with the same faces in pieces, or check the
 * overlay camera.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/base/log.h"
#include "platform/desktop/offscreen_backend.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/quality.h"
#include "platform/graphics/screen.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"
#include "support/countryside.h"
#include "support/evidence.h"
#include "theme/theme.h"

namespace velmora {
namespace {

// Places in test::Countryside that seenAt looks at; two of them also serve as positions for added
// objects. They hold only as long as that scene keeps its layout.
constexpr Vec3 kTrackAhead{0, -0.1f, 8};
constexpr Vec3 kFieldAside{-6.5f, -0.3f, 9};
constexpr Vec3 kHighSky{0, 42, 120};
constexpr Vec3 kWindow{6.6f, 2, 26.97f};
constexpr Vec3 kUnderLamp{3.9f, 0.35f, 18};
constexpr Vec3 kTrainFront{-2.3f, 0.8f, 17};

/// Closed boxes of small outward faces, each face of its own colour, `cells` squares to a side.
Geometry boxes(std::span<const Vec3> centers, int cells) {
    // A box has 6 * cells * cells squares: 8 cells give 384 squares, 1,536 vertices and 768
    // triangles.
    Geometry shape;
    for (const Vec3 center : centers) {
        for (int face = 0; face < 6; ++face) {
            // Two faces to an axis, the even one on the negative side. Since across turns with
            // side, cross(across, up) equals out on both: face 3 has out +y, across +z and up +x.
            const int axis = face / 2;
            const float side = face % 2 ? 1.0f : -1.0f;
            Vec3 out(0), across(0), up(0);
            out[axis] = side;
            across[(axis + 1) % 3] = side;
            up[(axis + 2) % 3] = 1;
            // Runs from 60 to 210 in steps of 30, so it fits a byte and a wrong face would show by
            // its colour.
            const auto shade = static_cast<std::uint8_t>(60 + 30 * face);
            for (int row = 0; row < cells; ++row) {
                for (int column = 0; column < cells; ++column) {
                    const auto first = static_cast<std::uint32_t>(shape.vertices.size());
                    for (const auto& [a, b] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                        // Maps the grid to -1 to 1, so a box reaches 1 from its centre each way:
                        // with 8 cells, column 0 starts at -1 and column 7 ends at 1.
                        const float u = 2.0f * static_cast<float>(column + a) / cells - 1;
                        const float v = 2.0f * static_cast<float>(row + b) / cells - 1;
                        shape.vertices.push_back({.position = center + out + across * u + up * v,
                                                  .normal = out,
                                                  .color = Pixel(shade, 255 - shade, 128, 255)});
                    }
                    // The front is the side that cross(b - a, c - a) leaves: outwards.
                    const bool outwards = glm::dot(glm::cross(across, up), out) > 0;
                    const std::array<std::uint32_t, 6> turn{0, 1, 2, 0, 2, 3};
                    const std::array<std::uint32_t, 6> back{0, 2, 1, 0, 3, 2};
                    for (const std::uint32_t corner : outwards ? turn : back) {
                        shape.indices.push_back(first + corner);
                    }
                }
            }
        }
    }
    return shape;
}

float brightness(Vec3 color) {
    return (color.r + color.g + color.b) / 3;
}

class RendererTest : public testing::Test {
protected:
    // Checks each test for logged errors. The body runs before the members are destroyed, so
    // errors from taking down the engine are not counted.
    ~RendererTest() override { EXPECT_EQ(log::errorCount(), errors_before); }

    void shoot(std::string_view name) {
        engine.runFrame();
        picture = screen::capture();
        test::keepEvidence(name, picture);
    }

    /// The mean colour of the pixels round a point of the world.
    Vec3 seenAt(Vec3 world_point) const {
        constexpr int kReach = 2;
        // Uses the camera as it stands now, so a camera moved after the shot would give the wrong
        // pixels.
        const glm::ivec2 middle = Camera::main()->toScreen(world_point);
        Vec3 sum(0);
        for (int y = middle.y - kReach; y < middle.y + kReach; ++y) {
            for (int x = middle.x - kReach; x < middle.x + kReach; ++x) {
                // Screen y counts up from the bottom while rows are stored from the top: at a
                // height of 540, y 0 is row 539. The point must lie well inside the picture, as x
                // is not checked against the width.
                sum += Vec3(picture.pixels.at((picture.height - 1 - y) * picture.width + x));
            }
        }
        // The block is 4 by 4 pixels, from 2 below the middle to 1 above it, and 4 * kReach *
        // kReach is its 16; dividing by 255 as well gives 0 to 1.
        return sum / (255.0f * 4 * kReach * kReach);
    }

    // Declared before the backend and the engine, so errors logged while those are made count too.
    // The engine comes after the backend it is given, and so is destroyed first.
    const int errors_before = log::errorCount();
    OffscreenBackend backend{{960, 540}};
    Engine engine{backend};
    Picture picture;
};

TEST_F(RendererTest, TheHourSetsSkyLightAndLamps) {
    test::Countryside land;
    land.setConditions(12, SkyMood::Fair);
    shoot("noon");
    // Kept for the dusk shot, since the next shoot replaces the picture.
    const Vec3 noon_field = seenAt(kFieldAside);
    EXPECT_GT(seenAt(kHighSky).b, seenAt(kHighSky).r + 0.3f);
    EXPECT_GT(noon_field.g, noon_field.b + 0.2f);
    EXPECT_LT(seenAt(kWindow).r, 0.4f);
    EXPECT_TRUE(std::ranges::all_of(picture.pixels, [](Pixel pixel) { return pixel.a >= 254; }))
        << "the sky leaves a hole";

    land.setConditions(19.3f, SkyMood::Fair);
    shoot("dusk");
    // Compares red with green and not brightness, so a field that is merely darker does not pass;
    // the ratio must rise by a tenth.
    EXPECT_GT(seenAt(kFieldAside).r / seenAt(kFieldAside).g, noon_field.r / noon_field.g * 1.1f);

    land.setConditions(24.005f, SkyMood::Fair);
    shoot("night");
    EXPECT_LT(brightness(seenAt(kHighSky)), 0.25f);
    EXPECT_LT(brightness(seenAt(kFieldAside)), 0.2f);
    EXPECT_GT(seenAt(kWindow).r, 0.8f);

    // Noted while the headlight is on; with it off, the same spot must fall below half of this.
    const float in_headlight = brightness(seenAt(kTrackAhead));
    land.headlight->setEnabled(false);
    shoot("night_without_headlight");
    EXPECT_GT(in_headlight, 2 * brightness(seenAt(kTrackAhead)));
    // The headlight is off by now, so the lamp is compared with unlit track.
    EXPECT_GT(brightness(seenAt(kUnderLamp)), 2 * brightness(seenAt(kTrackAhead)));
    // Lamplight, not the grey of day.
    EXPECT_GT(seenAt(kUnderLamp).r, seenAt(kUnderLamp).b + 0.05f);
}

TEST_F(RendererTest, EachWeatherLeavesItsMark) {
    test::Countryside land;
    // Reads the latest picture at each call. Haze draws red and green together, so the difference
    // shrinks in fog even where brightness hardly changes.
    const auto redness = [&] { return seenAt(kTrainFront).r - seenAt(kTrainFront).g; };
    land.setConditions(12, SkyMood::Overcast);
    shoot("overcast");
    const float overcast_sky = brightness(seenAt(kHighSky));
    const float clear_redness = redness();
    // Blue may lead red by less than 0.12 here, where the fair noon sky needs more than 0.3.
    EXPECT_LT(seenAt(kHighSky).b - seenAt(kHighSky).r, 0.12f);

    land.setConditions(12, SkyMood::Fog);
    shoot("fog");
    EXPECT_LT(redness(), clear_redness * 0.8f);

    land.setConditions(12, SkyMood::Snow);
    shoot("snow");
    // Green grass has little blue, so much blue on the field means white ground.
    EXPECT_GT(seenAt(kFieldAside).b, 0.7f);

    land.setConditions(12, SkyMood::Rain);
    shoot("rain");
    // Rain is measured by triangles: the same scene without precipitation must have over 500
    // fewer. A plain runFrame is enough for that, as no picture is looked at.
    const int triangles_in_rain = screen::statistics().triangles;
    land.precipitation->setEnabled(false);
    engine.runFrame();
    EXPECT_GT(triangles_in_rain, screen::statistics().triangles + 500);

    land.setConditions(12, SkyMood::Storm);
    shoot("storm");
    const float storm_field = brightness(seenAt(kFieldAside));
    EXPECT_LT(brightness(seenAt(kHighSky)), overcast_sky - 0.2f);
    // An added light of the Sun kind plays the flash; the field must become half as bright again
    // as in the storm shot before it.
    Light& flash = Object::create("Lightning").add<Light>();
    flash.kind = Light::Kind::Sun;
    flash.intensity = 1.5f;
    shoot("lightning");
    EXPECT_GT(brightness(seenAt(kFieldAside)), storm_field * 1.5f);
}

TEST_F(RendererTest, ShadowsFallAwayFromTheSunAtTheHigherLevels) {
    test::Countryside land;
    land.setConditions(7.5f, SkyMood::Fair);
    land.camera->object().setPosition({0, 6, 4});
    land.camera->object().setEuler({20, 0, 0});
    const Vec3 west_of_train{-4.6f, -0.3f, 22};
    // Shadows are switched on before the level 0 shot, yet that shot is the sunlit measure: the
    // level too must be high enough for them to fall.
    quality::setShadows(true);
    shoot("level_0");
    const float sunlit = brightness(seenAt(west_of_train));
    const float platform = brightness(seenAt(kUnderLamp));
    for (const int level : {2, 3}) {
        quality::setLevel(level);
        shoot(fmt::format("level_{}", level));
        // The spot beside the train must lose a fifth of its light, while the platform, which
        // nothing shades, must stay within 0.03.
        EXPECT_LT(brightness(seenAt(west_of_train)), sunlit * 0.8f);
        EXPECT_NEAR(brightness(seenAt(kUnderLamp)), platform, 0.03f) << "it shadows itself";
    }
    quality::setShadows(false);
    shoot("level_3_without_shadows");
    EXPECT_NEAR(brightness(seenAt(west_of_train)), sunlit, 0.03f);
    // The quality settings are set through free functions, not through the fixture's engine, so
    // they are put back for the tests that follow.
    quality::setLevel(0);
}

TEST_F(RendererTest, APanelOverTheWholeWindowLeavesTheSceneUndrawn) {
    test::Countryside land;
    land.setConditions(12, SkyMood::Fair);
    shoot("scene");
    const int scene_triangles = screen::statistics().triangles;
    const theme::Node panel =
        theme::box(theme::canvas(Object::create("Loading")), "Panel", theme::kNavy);
    shoot("covered");
    // Under the opaque panel, less than a hundredth of the scene's triangles may be sent, and
    // every pixel must be the panel's.
    EXPECT_LT(screen::statistics().triangles * 100, scene_triangles);
    EXPECT_TRUE(std::ranges::all_of(picture.pixels,
                                    [&](Pixel pixel) { return pixel == picture.pixels.front(); }));
    // Once the panel is see-through, the whole scene must come back, with the panel's own two
    // triangles on top.
    panel.get<Widget>().alpha = 0.5f;
    shoot("half_covered");
    EXPECT_EQ(screen::statistics().triangles, scene_triangles + 2) << "the scene shows through";
}

TEST_F(RendererTest, ALargeMeshSendsOnlyWhatFacesAndFacesTheEyeAndLooksTheSame) {
    Camera& camera = Object::create("Main").add<Camera>();
    camera.object().setPosition({0, 0.5f, 0});
    // One box in sight, one half out of it and one behind the eye: too many faces to draw
    // whole; the same faces in pieces small enough to be drawn whole give the reference.
    const std::array<Vec3, 3> centers{{{0.5f, 0, 6}, {-7, 0.3f, 7}, {0, 0, -6}}};
    // Three boxes of 768 triangles are 2,304 triangles, or 6,912 indices, which the loop below
    // cuts into 48 pieces of 144.
    const Geometry whole = boxes(centers, 8);
    constexpr std::size_t kPieceTriangles = 48;
    std::vector<Geometry> pieces;
    for (std::size_t from = 0; from < whole.indices.size(); from += 3 * kPieceTriangles) {
        const auto begin = whole.indices.begin() + static_cast<std::ptrdiff_t>(from);
        const auto end = begin + static_cast<std::ptrdiff_t>(
                                     std::min(3 * kPieceTriangles, whole.indices.size() - from));
        // Each piece keeps all the vertices and takes only a run of the indices, so no index needs
        // renumbering.
        pieces.push_back({whole.vertices, {begin, end}});
    }
    struct Case {
        const char* name;
        Vec3 scale;
        std::vector<Placements::Placement> copies;
    };
    // Mirroring turns the winding of each triangle over, so the choice of faces towards the eye
    // must turn with it. With two copies, a face may look away from the eye in one and towards it
    // in the other.
    const std::array cases{
        Case{"plain", Vec3(1), {}},
        Case{"mirrored", {-1, 1, 1}, {}},
        Case{"copies",
             Vec3(1),
             {Placements::Placement::at({0, 0, 0}), Placements::Placement::at({1.5f, -0.5f, 3})}},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.name);
        const auto show = [&](const std::vector<Geometry>& meshes) {
            Object& holder = Object::create("Boxes");
            holder.setLocalScale(shown.scale);
            for (const Geometry& mesh : meshes) {
                MeshRenderer& part = holder.addChild("Part").add<MeshRenderer>();
                part.mesh = std::make_shared<Mesh>(mesh);
                // Unlit, so the colours come from the faces alone.
                part.material.unlit = true;
                part.instances = Placements(shown.copies);
            }
            shoot(fmt::format("boxes_{}", shown.name));
            // Removed so that the next call draws its own boxes only. No frame runs in between, so
            // the statistics are still those of the shot.
            destroy(&holder);
            return std::pair{picture, screen::statistics().triangles};
        };
        const auto [reference, all_triangles] = show(pieces);
        const auto [picked, sent_triangles] = show({whole});
        // An empty list of copies still draws the mesh once.
        const auto copies = static_cast<int>(std::max<std::size_t>(shown.copies.size(), 1));
        // Proves that the reference was drawn whole: 2,304 triangles, or 4,608 with two copies.
        EXPECT_EQ(all_triangles, static_cast<int>(whole.indices.size() / 3) * copies);
        // A box turns at most three of its six faces to the eye, and the box at z -6 is behind it,
        // so a third of the triangles is the most that can matter.
        EXPECT_LT(sent_triangles * 3, all_triangles) << "faces away or out of sight are sent";
        EXPECT_GT(sent_triangles, 0);
        EXPECT_TRUE(picked.pixels == reference.pixels);
        EXPECT_GT(std::ranges::count(picked.pixels, picked.pixels.front()),
                  static_cast<long>(picked.pixels.size() / 2))
            << "the boxes should leave most of the picture to the background";
    }
}

TEST_F(RendererTest, AnOverlayDrawsItsOwnLayerOnTopAndTexturesStandUpright) {
    Camera& main = Object::create("Main").add<Camera>();
    main.background = Color::hex(0x00FF00);
    Camera& overlay = Object::create("Overlay").add<Camera>();
    // Both cameras look at the same place with no perspective, so squares at different depths keep
    // their size and overlap as their positions say.
    main.orthographic = overlay.orthographic = overlay.overlay = true;
    overlay.layer = 1;

    Picture red_over_blue(8, 8, {0, 0, 255, 255});
    // 32 of 64 pixels are the upper four rows, as rows are stored from the top.
    std::fill_n(red_over_blue.pixels.begin(), 32, Pixel(255, 0, 0, 255));
    const auto addSquare = [](Vec3 position, int layer) -> Material& {
        MeshRenderer& square = Object::create("Square").add<MeshRenderer>();
        square.object().setPosition(position);
        square.layer = layer;
        // The upper corners have v 0, so the first row of the image belongs at the top edge.
        square.mesh = std::make_shared<Mesh>(Geometry{{{.position = {-1, -1, 0}, .uv = {0, 1}},
                                                       {.position = {-1, 1, 0}, .uv = {0, 0}},
                                                       {.position = {1, 1, 0}, .uv = {1, 0}},
                                                       {.position = {1, -1, 0}, .uv = {1, 1}}},
                                                      {0, 1, 2, 0, 2, 3}});
        square.material.unlit = true;
        return square.material;
    };
    // The square on layer 0 is nearer, at z 2 against 9, so the other can only win by being drawn
    // in the overlay.
    addSquare({-0.8f, 0, 2}, 0);
    addSquare({0, 0, 9}, 1).texture = std::make_shared<Texture>(red_over_blue.encodePng());
    screen::setSize({400, 300});
    shoot("overlay");

    EXPECT_EQ(picture.width, 400);
    // At x 0 both squares overlap and the overlay's red and blue must show; x -1.4 lies on the
    // plain square alone and x 3 on neither. Flat unlit colours allow exact comparison.
    EXPECT_EQ(seenAt({0, 0.5f, 1}), Vec3(1, 0, 0));
    EXPECT_EQ(seenAt({0, -0.5f, 1}), Vec3(0, 0, 1));
    EXPECT_EQ(seenAt({-1.4f, 0, 1}), Vec3(1));
    EXPECT_EQ(seenAt({3, 0, 1}), Vec3(0, 1, 0));
}

TEST_F(RendererTest, WhatIsSwitchedOffUnderTheLoadingPanelIsMadeThereNotWhenItIsFirstShown) {
    test::Countryside land;
    land.setConditions(12, SkyMood::Fair);
    int decodes = 0;
    // The mesh is given a function for its geometry, and decodes counts how often that is run.
    const auto cab = std::make_shared<Mesh>(Bounds::around({}, {2, 2, 0}), [&] {
        ++decodes;
        return Geometry{{{.position = {-1, -1, 0}},
                         {.position = {-1, 1, 0}},
                         {.position = {1, 1, 0}},
                         {.position = {1, -1, 0}}},
                        {0, 1, 2, 0, 2, 3}};
    });
    MeshRenderer& inside = Object::create("Inside").add<MeshRenderer>();
    inside.object().setPosition(kTrainFront);
    inside.mesh = cab;
    inside.object().setActive(false);
    const theme::Node panel =
        theme::box(theme::canvas(Object::create("Loading")), "Panel", theme::kNavy);
    shoot("covered");
    // The object is switched off and the panel hides everything, yet its geometry must already
    // have been made.
    EXPECT_EQ(decodes, 1);

    // Both switches happen before the next frame, so that frame is the first to show the object
    // and must find it made.
    panel.object().setActive(false);
    inside.object().setActive(true);
    shoot("inside_shown");
    EXPECT_EQ(decodes, 1) << "made again in the first frame that shows it";
    EXPECT_NE(seenAt(kTrainFront), Vec3(0));
}

TEST_F(RendererTest, TheFirstFrameAfterTheLoadingPanelFindsMadeUnderItWhatChangedThere) {
    test::Countryside land;
    land.setConditions(12, SkyMood::Fair);
    // Level 3 with shadows on, so that there is a shadow map to be made under the panel.
    quality::setLevel(3);
    quality::setShadows(true);
    const std::array centers{Vec3(0)};
    const auto box =
        std::make_shared<Mesh>(Bounds::around({}, Vec3(2)), [&] { return boxes(centers, 4); });
    MeshRenderer& caster = Object::create("Crate").add<MeshRenderer>();
    caster.object().setPosition(kFieldAside + Vec3(0, 1.3f, 0));
    caster.mesh = box;
    const theme::Node sign =
        theme::box(theme::canvas(Object::create("Hud")), "Sign", theme::kYellow)
            .size(120, 60)
            .pin(Align::Start, Align::Start, 30);
    const theme::Node panel =
        theme::box(theme::canvas(Object::create("Loading"), 1), "Panel", theme::kNavy);
    shoot("covered");
    // Nothing new to make: what moves or changes beneath the cover alone.
    caster.object().setPosition(kFieldAside + Vec3(0, 1.3f, 3));
    // With the crate's move above, this changes both the shadows and the widgets while the panel
    // hides them; the covered frame that follows has to take up both.
    sign.get<Image>().setColor(theme::kRed);
    shoot("covered_changed");

    panel.object().setActive(false);
    shoot("uncovered");
    // Noted before the next shot, since the statistics are those of the latest frame.
    const int first_triangles = screen::statistics().triangles;
    // Finds the sign's middle pixel with the same flip of rows as seenAt, but from the widget's
    // rectangle and without averaging.
    const glm::ivec2 middle = glm::ivec2(ui::screenRect(sign.object()).centre());
    const Vec3 shown(picture.pixels.at((picture.height - 1 - middle.y) * picture.width + middle.x));
    EXPECT_LT(glm::distance(shown / 255.0f, Vec3(theme::kRed.r, theme::kRed.g, theme::kRed.b)),
              0.02f)
        << "the sign as it was under the panel";
    // A second uncovered frame with nothing changed is the measure: the first may exceed it by
    // fewer than 10 triangles.
    shoot("after");
    // The widgets drawn again where the panel was are a few triangles; the casters, thousands.
    EXPECT_LT(first_triangles, screen::statistics().triangles + 10)
        << "the shadow map was drawn again in the first frame uncovered";
    quality::setShadows(false);
    quality::setLevel(0);
}

}  // namespace
}  // namespace velmora
