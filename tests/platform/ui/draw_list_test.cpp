/*
 * Checks three answers worked out from draw lists: the area that changed between two of them, the
 * index at which an opaque rectangle hides whatever was drawn earlier, and the tiles of the window
 * that are touched. squares builds the lists from plain rectangles, and single vertices or clips
 * are then altered to break one condition at a time. Changed areas and touched tiles allow one
 * pixel of fringe round each shape, then cut it to the clip and the window.
 */
#include <gmock/gmock.h>

#include "platform/ui/draw_list.h"

namespace velmora {
namespace {

constexpr Vec2 kWindow{800, 600};
const GlyphSheet kSheet{.side = 512};
// One texel in from the corner of the sheet, in uv units, so it has to follow the side of kSheet.
const Vec2 kSolid(1.0f / 512);

/// Two triangles a square, all on the glyph sheet, unclipped.
DrawList squares(std::initializer_list<Rect> areas) {
    DrawList list{.screen_size = kWindow, .glyphs = &kSheet};
    for (const Rect& area : areas) {
        // Square n, counted from 0, takes vertices 4n to 4n + 3 and indices 6n to 6n + 5; the
        // second is drawn as 4, 5, 6 and 4, 6, 7. The tests below address single corners by these
        // numbers.
        const auto first = static_cast<std::uint32_t>(list.vertices.size());
        for (const Vec2 corner :
             {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}) {
            list.vertices.push_back({corner, kSolid, {255, 255, 255, 255}});
        }
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            list.indices.push_back(first + corner);
    }
    list.batches.push_back(
        {nullptr, {{}, kWindow}, 0, static_cast<std::uint32_t>(list.indices.size())});
    return list;
}

TEST(DrawListTest, TheChangedAreaCoversWhatMovedCameOrWentAndNothingElse) {
    const Rect back{{0, 0}, kWindow};
    const Rect card{{100, 100}, {200, 150}};
    const Rect moved{{120, 100}, {220, 150}};
    const Rect badge{{600, 500}, {650, 550}};
    struct Case {
        const char* what;
        DrawList before, now;
        std::optional<Rect> expected;
    };
    // For "moved", 100 to 200 and 120 to 220 join to 100 to 220, and a pixel more each way gives
    // 99 to 221. In "came between others" the badge shifts from second to third place and still
    // counts as unchanged.
    const Case cases[]{
        {"nothing changed", squares({back, card}), squares({back, card}), std::nullopt},
        {"moved", squares({back, card, badge}), squares({back, moved, badge}),
         Rect{{99, 99}, {221, 151}}},
        {"came between others", squares({back, badge}), squares({back, card, badge}),
         card.grown(1)},
        {"went", squares({back, card, badge}), squares({back, badge}), card.grown(1)},
        {"both ends moved", squares({card, back, badge}),
         squares({moved, back, Rect{{600, 510}, {650, 560}}}), Rect{{99, 99}, {651, 561}}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(changedArea(test.before, test.now), test.expected) << test.what;
    }

    DrawList larger = squares({back, card});
    larger.screen_size = {1024, 768};
    EXPECT_EQ(changedArea(squares({back, card}), larger), (Rect{{}, {1024, 768}}))
        << "a new window size changes everything";
}

TEST(DrawListTest, AChangeIsBoundByItsClipAndTheWindow) {
    DrawList before = squares({{{-50, 100}, {100, 200}}});
    DrawList now = squares({{{-40, 100}, {110, 200}}});
    // x runs from -50 to 110, grows to -51 and 111, and is cut to 0 at the window's edge.
    EXPECT_EQ(changedArea(before, now), (Rect{{0, 99}, {111, 201}}));

    before.batches.front().clip = now.batches.front().clip = {{0, 0}, {60, 600}};
    // The right edge is 60, not 61, because the clip is applied after the growth.
    EXPECT_EQ(changedArea(before, now), (Rect{{0, 99}, {60, 201}}));
}

TEST(DrawListTest, OnlyAPlainOpaqueRectangleOverTheWholeWindowCoversWhatCameBefore) {
    const Rect whole{{-10, -10}, kWindow + 10.0f};
    const Rect card{{100, 100}, {200, 150}};
    // The last whole square is the fourth, so its first index is 3 * 6 = 18.
    EXPECT_EQ(windowCover(squares({card, whole, card, whole, card})), 18u) << "the last one counts";
    EXPECT_EQ(windowCover(squares({card, {{0, 0}, {800, 599}}})), std::nullopt) << "a row short";

    DrawList faded = squares({card, whole});
    // Vertex 5 belongs to the second square, the covering one; alpha 254 at one corner is enough
    // to spoil it.
    faded.vertices[5].color[3] = 254;
    EXPECT_EQ(windowCover(faded), std::nullopt);
    DrawList pictured = squares({card, whole});
    pictured.vertices[6].uv = Vec2(0.5f);
    EXPECT_EQ(windowCover(pictured), std::nullopt);
    DrawList clipped = squares({card, whole});
    clipped.batches.front().clip = card;
    EXPECT_EQ(windowCover(clipped), std::nullopt);
}

TEST(DrawListTest, TheTouchedTilesJoinIntoFewRectanglesWithinTheWindow) {
    // 800x600 in tiles of 64: 13 columns, the last 32 wide; 10 rows, the last 24 high.
    const Rect card{{100, 100}, {200, 150}};
    // With its fringe the card spans 99 to 201 by 99 to 151, which touches columns 1 to 3 and rows
    // 1 and 2, counted from 0.
    EXPECT_EQ(touchedTiles(squares({card}), 64), (std::vector<Rect>{{{64, 64}, {256, 192}}}))
        << "three columns by two rows, its fringe and all, as one";
    EXPECT_EQ(touchedTiles(squares({{{64, 64}, {128, 128}}}), 64),
              (std::vector<Rect>{{{0, 0}, {192, 192}}}))
        << "the fringe reaches the tiles round it";
    EXPECT_EQ(touchedTiles(squares({{{-50, -50}, {900, 700}}}), 64),
              (std::vector<Rect>{{{}, kWindow}}));
    EXPECT_EQ(
        touchedTiles(
            squares({{{10, 10}, {20, 20}}, {{300, 10}, {310, 20}}, {{10, 300}, {340, 310}}}), 64),
        (std::vector<Rect>{{{0, 0}, {64, 64}}, {{256, 0}, {320, 64}}, {{0, 256}, {384, 320}}}))
        << "apart, and rows of unlike runs";
    EXPECT_EQ(touchedTiles(squares({{{700, 550}, {790, 590}}}), 64),
              (std::vector<Rect>{{{640, 512}, kWindow}}));

    DrawList clipped = squares({card});
    clipped.batches.front().clip = {{0, 0}, {60, 60}};
    EXPECT_TRUE(touchedTiles(clipped, 64).empty()) << "clipped away";
    EXPECT_TRUE(touchedTiles(squares({{{-50, 100}, {-10, 200}}}), 64).empty()) << "off the window";
}

}  // namespace
}  // namespace velmora
