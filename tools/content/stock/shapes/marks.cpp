/*
 * Reads flat marks from a hull's description and lays them on a surface as thin coats. `readMarks`
 * spells out an entry into one mark per place, repeat and twin; `paintMarks` gives them in order
 * to a `Painter`, which traces each stencil on the surface and lifts it by its layer. The painter
 * remembers the bounds and top layer of what it has laid, so that a later mark starts above those
 * it overlaps. `headlampGlows` works from the same marks, but returns separate meshes without
 * coats.
 */
#include "content/stock/shapes/marks.h"

#include "platform/graphics/bounds.h"

namespace velmora {
namespace {

using Kind = Mark::Kind;
using View = Stencil::View;

/// Between two coats, by `Detail`: depth is told apart less finely far away.
constexpr std::array kCoatThickness{0.0025f, 0.006f, 0.014f};
constexpr float kGlowLift = 0.03f;
constexpr float kFrameWidth = 0.022f;
constexpr float kSeamWidth = 0.012f;
constexpr float kSlatPitch = 0.07f;
constexpr Color kGlassBelow = Color::hex(0x16222E);
constexpr Color kGlassAbove = Color::hex(0x4A6A85);
constexpr Color kLens = Color::hex(0xF4F1DC);

constexpr std::pair<std::string_view, Kind> kKinds[] = {
    {"paint", Kind::Paint},      {"trim", Kind::Trim},     {"glass", Kind::Glass},
    {"window", Kind::Window},    {"grille", Kind::Grille}, {"hatch", Kind::Hatch},
    {"headlamp", Kind::Headlamp}};

const std::pair<std::string_view, std::vector<View>> kPlaces[] = {
    {"sides", {View::Sides}},
    {"front", {View::Front}},
    {"back", {View::Back}},
    {"ends", {View::Front, View::Back}},
    {"roof", {View::Roof}}};

Outline readFigure(const Description& entry) {
    constexpr int kDiscSides = 10;
    // A disc is (x, y, radius). Where an entry gives several figures, a disc goes before a box and
    // a box before a shape.
    if (entry.has("disc")) {
        const auto disc = entry.get<Vec3>("disc");
        return ellipseOutline(Vec2(disc), Vec2(disc.z), kDiscSides);
    }
    if (entry.has("box")) {
        const auto box = entry.list<float>("box");
        if (box.size() != 4) entry["box"].fail("expected two corners, as four numbers");
        // Just the outline of this box is used, so the view is left at its default; `readMarks`
        // sets the real one.
        return Stencil::box({}, {box[0], box[1]}, {box[2], box[3]}, entry.get("round", 0.0f))
            .figure;
    }
    const Outline figure = entry.list<Vec2>("shape");
    if (figure.size() < 3) entry.fail("expected a box, a disc or a shape of three corners or more");
    return figure;
}

std::vector<Outline> readFigures(const Description& entry) {
    std::vector<Outline> figures;
    for (int i = 0; i < entry.get("count", 1); ++i) {
        Outline figure = readFigure(entry);
        // Repeats are shifted first and then mirrored at x = 0. A box from 1 to 2 with a count of
        // 2, a step of 1.5 and a twin gives 1 to 2, -2 to -1, 2.5 to 3.5 and -3.5 to -2.5.
        for (Vec2& corner : figure) corner.x += i * entry.get("step", 0.0f);
        figures.push_back(figure);
        for (Vec2& corner : figure) corner.x = -corner.x;
        if (entry.get("twin", false)) figures.push_back(figure);
    }
    return figures;
}

/// Lays marks on a surface, each just above those that it overlaps.
class Painter {
public:
    // The surface is held by reference and has to outlive the painter.
    Painter(const MeshBuilder& surface, Detail detail) : surface(surface), detail(detail) {}

    void paint(const Mark& mark) {
        const bool near = detail == Detail::Near;
        const Stencil& exact = mark.stencil;
        // Away from near, a rounded mark becomes the plain rectangle round it, which saves the
        // corners.
        const Stencil stencil =
            mark.rounded && !near ? Stencil::box(exact.view, exact.least(), exact.most()) : exact;
        const bool always = mark.kind == Kind::Paint || mark.kind == Kind::Glass ||
                            mark.kind == Kind::Window || mark.kind == Kind::Grille;
        // Trim, hatches and headlamps end here at the far detail, before they are entered in
        // `laid`, so they lift nothing above them.
        if (detail == Detail::Far && !always) return;

        // Counting starts at the highest layer below, and each coat goes one higher. A near window
        // on a bare wall has its frame at layer 1, lifted 0.0025, and its pane at layer 2, lifted
        // 0.005; a mark over it begins at layer 3.
        layer = layerUnder(stencil);
        switch (mark.kind) {
            case Kind::Paint:
            case Kind::Trim: coat(stencil, mark.color); break;
            case Kind::Glass:
            case Kind::Window:
                if (near) coat(stencil.grown(kFrameWidth), mark.color);
                glaze(stencil, mark.kind == Kind::Window);
                break;
            case Kind::Grille:
                coat(stencil, shaded(mark.color, near ? 0.35f : 0.65f));
                if (near) addSlats(stencil, mark.color);
                break;
            case Kind::Hatch:
                if (near) coat(stencil.grown(kSeamWidth), shaded(mark.color, 0.45f));
                coat(stencil, mark.color);
                break;
            case Kind::Headlamp:
                if (near) coat(stencil.grown(kFrameWidth), mark.color);
                coat(stencil, kLens);
                break;
        }
        // `layerUnder` entered this mark with the layer below it. The layer it has now reached
        // must replace that, or the next mark on top would share its height.
        laid.back().layer = layer;
    }

    MeshBuilder coats;

private:
    struct Laid {
        Bounds bounds;
        int layer;
    };

    int layerUnder(const Stencil& stencil) {
        Bounds own;
        // The patch is grown by the frame width so that its bounds take in a frame or a seam,
        // whichever the mark has.
        const MeshBuilder patch = traced(surface, stencil.grown(kFrameWidth), {}, 0);
        for (const ModelVertex& vertex : patch.vertices()) own.include(vertex.position);
        int highest = 0;
        for (const Laid& other : laid) {
            const Vec3 overlap =
                glm::min(own.max, other.bounds.max) - glm::max(own.min, other.bounds.min);
            // Marks on a flat wall have no depth, so their overlap across the wall is 0 and must
            // still count. The margin also takes in neighbours that lie less than a seam apart.
            if (std::min({overlap.x, overlap.y, overlap.z}) > -kSeamWidth) {
                highest = std::max(highest, other.layer);
            }
        }
        // Entered after the search, so that a mark is not compared with itself.
        laid.push_back({own, highest});
        return highest;
    }

    float nextLift() { return ++layer * kCoatThickness.at(static_cast<std::size_t>(detail)); }

    void coat(const Stencil& stencil, Color color) {
        coats.append(traced(surface, stencil, color, nextLift()));
    }

    void glaze(const Stencil& stencil, bool lit_at_night) {
        MeshBuilder pane = traced(surface, stencil, {}, nextLift());
        const float sill = stencil.least().y;
        const float head = stencil.most().y;
        pane.edit([&](ModelVertex& vertex) {
            const float height = inverseLerp(sill, head, vertex.position.y);
            // The colour rises from dark at the sill to lighter at the head, while alpha tells the
            // panes apart: 0 for one that is lit at night, 1 for one that stays dark.
            vertex.color = lerp(kGlassBelow, kGlassAbove, height).withAlpha(lit_at_night ? 0 : 1);
        });
        coats.append(pane);
    }

    void addSlats(const Stencil& stencil, Color color) {
        const Vec2 low = stencil.least() + kSeamWidth;
        const Vec2 high = stencil.most() - kSeamWidth;
        // The pitch is fitted to whole slats, two at least. A grille 0.5 high leaves 0.476 inside
        // its margins, which makes 7 slats at a pitch of 0.068.
        const int count = std::max(roundToInt((high.y - low.y) / kSlatPitch), 2);
        const float pitch = (high.y - low.y) / count;
        // Slats do not overlap one another, so one lift serves the whole set; asking for it inside
        // the loop would raise them like stairs.
        const float lift = nextLift();
        for (int i = 0; i < count; ++i) {
            // Each slat fills the middle half of its pitch, and the dark coat below shows through
            // the gaps.
            const Stencil slat = Stencil::box(stencil.view, {low.x, low.y + pitch * (i + 0.25f)},
                                              {high.x, low.y + pitch * (i + 0.75f)});
            coats.append(traced(surface, slat, color, lift));
        }
    }

    const MeshBuilder& surface;
    Detail detail;
    std::vector<Laid> laid;
    int layer = 0;
};

}  // namespace

std::vector<Mark> readMarks(const Description& hull) {
    std::vector<Mark> marks;
    for (const Description& entry : hull.itemsOf("marks")) {
        entry.allowOnly(
            {"kind", "on", "box", "round", "disc", "shape", "color", "count", "step", "twin"});
        for (const View view : entry["on"].choice(kPlaces)) {
            for (const Outline& figure : readFigures(entry)) {
                // Giving "round" at all marks the figure as rounded, so it turns into its bounding
                // rectangle at the coarser details.
                marks.push_back({entry["kind"].choice(kKinds),
                                 {view, figure},
                                 entry.get("color", stock::kBlack),
                                 entry.has("round")});
            }
        }
    }
    return marks;
}

MeshBuilder paintMarks(const MeshBuilder& surface, const std::vector<Mark>& marks, Detail detail) {
    Painter painter(surface, detail);
    // The order of the list decides what covers what, since a mark looks just at those laid before
    // it.
    for (const Mark& mark : marks) painter.paint(mark);
    return painter.coats;
}

std::vector<MeshBuilder> headlampGlows(const MeshBuilder& surface, const std::vector<Mark>& marks) {
    std::vector<MeshBuilder> glows;
    for (const Mark& mark : marks) {
        if (mark.kind == Kind::Headlamp && mark.stencil.view == View::Front) {
            // The lift clears a frame and a lens laid on the bare surface even at the thickest
            // coat, where two come to 0.028. Headlamps on the back get no glow.
            glows.push_back(traced(surface, mark.stencil, {}, kGlowLift));
        }
    }
    return glows;
}

}  // namespace velmora
