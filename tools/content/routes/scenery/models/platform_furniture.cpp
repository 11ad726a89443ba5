/*
 * Assembles platform furniture from boxes, posts, rods and swept outlines, sorted into layers by
 * how far off each piece matters. Flat details such as panels, letters and clock hands float a
 * centimetre or more in front of what they lie on, because surfaces in one plane would flicker.
 * Open-ended posts and struts end inside another piece for a similar reason: their missing ends
 * would show. Lamps are given twice, as shining glass and as a point that lights the ground.
 */
#include "content/routes/scenery/models/platform_furniture.h"

namespace velmora {

namespace {

constexpr Color kNavy = Color::hex(0x14345A);
constexpr Color kYellow = Color::hex(0xFFC940);
constexpr Color kWhite = Color::hex(0xFAFAF6);
constexpr Color kIron = Color::hex(0x39424C);
constexpr Color kWood = Color::hex(0xA9743F);
constexpr Color kSteel = Color::hex(0xB9C0C6);
/// A lamp's glass, which shines at night.
constexpr Color kLampGlass = Color::hex(0xF4F0DC, 0);

constexpr float kStairHalfWidth = 0.55f;
constexpr float kHandrailHeight = 0.45f;

void addSteps(MeshBuilder& mesh) {
    constexpr Color kTread = Color::hex(0x8A9198);
    constexpr int kSteps = 24;
    Outline profile;
    for (int step = 0; step < kSteps; ++step) {
        // Each step gives two points at one height, the ends of its tread; the drop to the next
        // step's first point is the riser. A step is 3.6 / 24 = 0.15 high and about 0.29 deep.
        const float y = kStairRise * (1 - static_cast<float>(step) / kSteps);
        profile.emplace_back(kStairRun * step / kSteps, y);
        profile.emplace_back(kStairRun * (step + 1) / kSteps, y);
    }
    // The last tread lies at 0.15, so one more point is needed to bring its riser down to the
    // platform.
    profile.emplace_back(kStairRun, 0);
    // The turn by -90 lays the outline's x along +z, so the stairs descend that way.
    const std::array frames{placed({kStairHalfWidth, 0, 0}, -90),
                            placed({-kStairHalfWidth, 0, 0}, -90)};
    mesh.sweep(profile, frames,
               {.paint =
                    [&](int, int side) {
                        // Odd sides are risers. Treads are the even ones, and every second tread
                        // is darker, which keeps the steps apart to the eye.
                        return side % 2 != 0 ? kIron : shaded(kTread, side % 4 == 0 ? 1 : 0.8f);
                    },
                .closed = false});
}

/// The sloping sides and underside of an escalator.
void addCasing(MeshBuilder& mesh) {
    const auto sideways = mesh.at(placed(Vec3(0), -90));
    // `low` and `high` are offsets from the straight line between the top and the foot of the
    // stairs.
    const auto slab = [](float low, float high) {
        return Outline{
            {0, kStairRise + low}, {kStairRun, low}, {kStairRun, high}, {0, kStairRise + high}};
    };
    // The inner corners of the steps touch that line, so the slab stops 0.02 below it and does not
    // poke through the treads.
    mesh.prism(slab(-0.3f, -0.02f), -kStairHalfWidth, kStairHalfWidth,
               {.color = shaded(kSteel, 0.8f)});
    for (const float side : {-1.0f, 1.0f})
        mesh.prism(slab(-0.32f, kHandrailHeight), side * kStairHalfWidth,
                   side * (kStairHalfWidth + 0.07f), {.color = kSteel});
}

}  // namespace

Parts signBoard(Lettering& lettering, const std::string& text, Vec2 size) {
    Parts parts;
    // The front of the board is at z = 0 and its back at 0.04; stripe and letters follow at -0.012
    // and -0.025.
    parts[Layer::solid].box({0, 0, 0.02f}, {size, 0.04f}, kNavy);
    addPanel(parts[Layer::trim], {0, -size.y * 0.44f, -0.012f}, {size.x, size.y * 0.12f}, kYellow);
    lettering.write(parts[Layer::lettering], text, {0, size.y * 0.05f, -0.025f}, size.y * 0.48f,
                    size.x * 0.88f, kWhite);
    return parts;
}

Parts nameBoard(Lettering& lettering, const std::string& name) {
    constexpr Vec2 kSize{2.6f, 0.46f};
    Parts parts;
    // The shift is made before the turn, so each board moves 0.04 towards its own front and the
    // two meet back to back in the middle.
    for (const float heading : {90.0f, -90.0f})
        parts.append(signBoard(lettering, name, kSize),
                     placed(Vec3(0), heading) * placed({0, 1.25f, -0.04f}));
    // The board ends at 1.3 and the post begins there: 1.34 less half of 0.08.
    for (const float z : {-1.34f, 1.34f})
        parts[Layer::solid].box({0, 0.76f, z}, {0.09f, 1.52f, 0.08f}, kIron);
    return parts;
}

Parts platformLamp() {
    constexpr float kHeight = 2.5f;
    Parts parts;
    addPost(parts[Layer::solid], Vec3(0), kHeight, 0.07f, kIron);
    parts[Layer::trim].box(kUp * kHeight, {1.1f, 0.05f, 0.16f}, kIron);
    for (const float x : {-0.38f, 0.38f})
        parts[Layer::trim].box({x, kHeight - 0.05f, 0}, {0.3f, 0.05f, 0.13f}, kLampGlass);
    // One point serves both glasses. It lies below them, at 2.4.
    parts.lamps.push_back(kUp * (kHeight - 0.1f));
    return parts;
}

Parts benches() {
    Parts parts;
    MeshBuilder& mesh = parts[Layer::trim];
    mesh.box({0, 0.22f, 0}, {0.56f, 0.035f, 1.1f}, kWood);
    mesh.box({0, 0.37f, 0}, {0.06f, 0.17f, 1.1f}, kWood);
    for (const float z : {-0.45f, 0.45f}) {
        // These rods go through the seat, whose top is at about 0.24, and end above it as
        // armrests.
        for (const float x : {-0.25f, 0.25f}) addRod(mesh, {x, 0, z}, {0, 0.36f, z}, 0.025f, kIron);
    }
    parts[Layer::fine].cylinder({0, 0, 0.95f}, {0, 0.42f, 0.95f}, 0.12f, 7, Color::hex(0x2F6B4A));
    return parts;
}

Parts planter() {
    Parts parts;
    parts[Layer::trim].box({0, 0.12f, 0}, {0.5f, 0.24f, 1.2f}, kWood);
    for (int plant = -1; plant <= 1; ++plant) {
        const Color color = Color::hex(plant == 0 ? 0x5F9A3E : 0xD9506A);
        parts[Layer::trim].ellipsoid({0, 0.27f, 0.36f * plant},
                                     {0.22f, plant == 0 ? 0.3f : 0.16f, 0.22f}, 5,
                                     {.color = color, .smooth_below = 90});
    }
    return parts;
}

Parts canopy(float length, Color paint) {
    constexpr float kHeight = 2.15f;
    constexpr float kHalfWidth = 1.6f;
    constexpr float kBay = 7;
    const Outline section{
        {0, kHeight},         {kHalfWidth, kHeight + 0.2f},   {kHalfWidth, kHeight + 0.36f},
        {0, kHeight + 0.62f}, {-kHalfWidth, kHeight + 0.36f}, {-kHalfWidth, kHeight + 0.2f}};

    // By distance from the ridge of the underside: sides 0 and 5 are the undersides, 1 and 4 the
    // edges, 2 and 3 the top. `min(side, 5 - side)` folds them into 0, 1 and 2.
    const std::array colors{kWhite, paint, lerp(paint, kWhite, 0.3f)};
    Parts parts;
    parts[Layer::solid].prism(section, 0, length, {.color = paint, .paint = [&](int, int side) {
                                                       return colors[std::min(side, 5 - side)];
                                                   }});
    // Lit as a wall would be: a true underside gets next to no light.
    parts[Layer::solid].edit([](ModelVertex& vertex) {
        // Multiplying by `kRight` keeps only the sideways part of the normal. The underside has to
        // slope for this: a level one would leave a zero vector, which cannot be normalized.
        if (vertex.normal.y < -0.5f) vertex.normal = wallNormal(vertex.normal * kRight);
    });
    // Bays are stretched to fill the length: 24 gives three of 8, with posts at 4, 12 and 20. A
    // roof shorter than half a bay gets no posts or lamps, and the division below is never
    // reached.
    const int bays = roundToInt(length / kBay);
    for (int bay = 0; bay < bays; ++bay) {
        const float z = length * (bay + 0.5f) / bays;
        addPost(parts[Layer::solid], {0, 0, z}, kHeight + 0.05f, 0.13f, paint);
        for (const float side : {-1.0f, 1.0f}) {
            // At 1.1 from the middle the underside is at about 2.29, so the strut's end at 2.31 is
            // hidden in the roof.
            addRod(parts[Layer::trim], {0, kHeight - 0.45f, z}, {side * 1.1f, kHeight + 0.16f, z},
                   0.04f, paint);
            addRod(parts[Layer::trim], {side * 0.8f, kHeight + 0.07f, z + 1},
                   {side * 0.8f, kHeight + 0.07f, z + 2}, 0.05f, kLampGlass);
        }
        parts.lamps.emplace_back(0, kHeight - 0.1f, z + 1.5f);
    }
    return parts;
}

Parts ticketKiosk(Lettering& lettering, Color paint) {
    constexpr Color kCream = Color::hex(0xF1E6CC);
    constexpr Color kLitRoom = Color::hex(0xE8D5A6, 0.4f);
    Parts parts;
    MeshBuilder& mesh = parts[Layer::solid];
    mesh.block({-0.6f, 0, 0}, {0.6f, 0.5f, 1.9f}, paint);
    mesh.block({-0.6f, 1.05f, 0}, {0.6f, 1.4f, 1.9f}, kCream);
    mesh.block({-0.6f, 0.5f, 0.7f}, {0.6f, 1.05f, 1.9f}, kCream);
    mesh.box({0, 1.44f, 0.9f}, {1.45f, 0.08f, 2.3f}, paint);
    // The blocks leave a gap from 0.5 to 1.05 above the counter, back to z = 0.7; the lit room is
    // a panel just before its rear wall.
    addPanel(mesh, {0, 0.78f, 0.68f}, {1.1f, 0.55f}, kLitRoom);
    MeshBuilder& trim = parts[Layer::trim];
    trim.box({0, 0.51f, 0.2f}, {1.26f, 0.035f, 0.75f}, kWood);
    // The posts seem to carry the upper block and run 0.01 into it.
    for (const float x : {-0.57f, 0.0f, 0.57f})
        addPost(trim, {x, 0.5f, 0.03f}, 0.56f, 0.05f, paint);
    for (const float x : {-0.3f, 0.3f}) {
        trim.box({x, 0.62f, 0.3f}, {0.22f, 0.16f, 0.03f}, kIron);
        addPanel(trim, {x, 0.62f, 0.275f}, {0.19f, 0.13f}, Color::hex(0x7FC4E8));
        addPanel(trim, {x, 0.88f, 0.66f}, {0.36f, 0.22f}, x < 0 ? kNavy : kYellow);
    }
    parts.append(signBoard(lettering, "Tickets", {1.05f, 0.24f}), placed({0, 1.22f, -0.05f}));
    return parts;
}

Parts escalator() {
    Parts parts;
    addSteps(parts[Layer::trim]);
    addCasing(parts[Layer::solid]);
    // The rail runs along the middle of the casing's side, which is 0.07 thick, at its upper edge.
    for (const float x : {-kStairHalfWidth - 0.035f, kStairHalfWidth + 0.035f}) {
        parts[Layer::trim].beam({x, kStairRise + kHandrailHeight, 0},
                                {x, kHandrailHeight, kStairRun}, {0.09f, 0.05f}, kNavy);
    }
    return parts;
}

Parts clockFace(float radius) {
    Parts parts;
    parts[Layer::solid].cylinder(Vec3(0), {0, 0, 0.06f}, radius * 1.14f, 14, kNavy);
    addDisc(parts[Layer::solid], {0, 0, -0.02f}, radius, kLampGlass);
    // Looking along +z, +x is on the left. The short hand thus points near two and the long one
    // near ten: ten to two.
    for (const Vec2 hand : {Vec2(-0.45f, 0.3f), Vec2(0.68f, 0.45f)}) {
        parts[Layer::trim].beam({0, 0, -0.04f}, {hand * radius, -0.04f}, {0.01f, radius * 0.11f},
                                kNavy);
    }
    return parts;
}

}  // namespace velmora
