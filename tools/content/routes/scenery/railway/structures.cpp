/*
 * Builds the bridges, viaducts, tunnels and overbridges that the plan's legs list as features.
 * addStructures() makes one short-lived Structure for each feature; its build() picks the matching
 * method, which fills the shared parts, and then hands them to the site to be laid along the line.
 * Until that moment z is still the chainage, and the tunnel's lamps depend on this. Heights count
 * from the rails. Long surfaces go through sweepAlong(), which cuts them into short steps so that
 * they can follow a curve.
 */
#include <numbers>

#include "content/routes/scenery/railway/railway.h"
#include "content/routes/scenery/site.h"

// Everything here is modelled along a straight line whose z is the chainage, and bent into place.
namespace velmora {

namespace {

constexpr float kDeckHalfWidth = 3.3f;
constexpr float kDeckTop = -kFormationDepth + 0.02f;
constexpr float kSweepStep = 6;
constexpr float kBoreHalfWidth = 3.1f;
constexpr float kBoreHeight = 4.5f;
constexpr float kWidestStream = 90;
constexpr float kLongestGirderSpan = 26;
constexpr float kLongestTrussSpan = 38;

constexpr Color kConcrete = Color::hex(0xB9B5AA);
constexpr Color kAsphalt = Color::hex(0x5B5E63);
// Indexed by the landscape's number, so the order must follow that enumeration. A landscape
// without an entry makes at() throw.
constexpr std::array kStones{Color::hex(0xC68B6E), Color::hex(0xE0D2B2), Color::hex(0xBAB4A8)};
constexpr std::array kPaints{Color::hex(0x3F7A6C), Color::hex(0xB5472F), Color::hex(0x3E6A9C)};

/// Half an ellipse from its right foot over to its left one.
Outline archOutline(Vec2 center, Vec2 radii, int steps) {
    Outline arch;
    // Gives one point more than there are steps. Two steps yield the right foot, the crown and the
    // left foot, and callers rely on that order when they close the outline.
    for (int step = 0; step <= steps; ++step) {
        const float angle = std::numbers::pi_v<float> * step / steps;
        arch.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return arch;
}

void sweepAlong(MeshBuilder& mesh, const Outline& section, Stretch stretch, const Skin& skin) {
    // Rounds up, so no step is longer than kSweepStep: a stretch of 20 gets 4 steps of 5. The
    // stretch must be longer than zero, since the number of steps is a divisor.
    const int steps = static_cast<int>(std::ceil(stretch.length() / kSweepStep));
    std::vector<Mat4> frames;
    for (int step = 0; step <= steps; ++step)
        frames.push_back(placed({0, 0, stretch.from + stretch.length() * step / steps}));
    mesh.sweep(section, frames, skin);
}

Outline rectangle(Vec2 least, Vec2 most) {
    return {least, {most.x, least.y}, most, {least.x, most.y}};
}

/// One structure on a line.
class Structure {
public:
    Structure(Site& site, int line, Stretch stretch)
        : site(site),
          line(line),
          stretch(stretch),
          stone(kStones.at(static_cast<std::size_t>(site.plan.route.landscape))) {}

    // Kinds other than these four leave the parts empty. The parts are moved out at the end, so a
    // Structure can be built only once.
    void build(FeatureKind kind, int number) {
        if (kind == FeatureKind::river) buildBridge(number);
        if (kind == FeatureKind::viaduct) buildViaduct();
        if (kind == FeatureKind::tunnel) buildTunnel();
        if (kind == FeatureKind::underpass) buildOverbridge();
        site.addAlongLine(std::move(parts), line);
    }

private:
    /// Safely under the ground at a chainage, measured from the rails.
    float footingAt(float chainage) const {
        const Pose pose = site.plan.lines[line].alignment.poseAt(chainage);
        // Takes the lower of the ground levels under the two edges of the deck, so that a pier on
        // a slope is buried on both sides, and goes 3 deeper.
        return std::min(site.groundAt(fromAbove(pose.at({-kDeckHalfWidth, 0, 0}))),
                        site.groundAt(fromAbove(pose.at({kDeckHalfWidth, 0, 0})))) -
               pose.position.y - 3;
    }

    void addPier(float chainage, float top, Vec2 half) {
        // Where the ground is high the pier is still at least 1 tall, which keeps its foot below
        // its top.
        const float foot = std::min(footingAt(chainage), top - 1);
        const auto ring = [&](float y) {
            // The pier widens downwards by 0.03 for each unit of depth: 10 below the top it
            // reaches 0.3 further on every side.
            const Vec2 reach = half + (top - y) * 0.03f;
            std::vector<Vec3> corners;
            for (const Vec2& corner : rectangle(-reach, reach))
                corners.emplace_back(corner.x, y, chainage + corner.y);
            return corners;
        };
        parts[Layer::masonry].loft({ring(foot), ring(top)}, {.color = stone});
        parts[Layer::masonry].box({0, top - 0.1f, chainage},
                                  {2 * half.x + 0.3f, 0.3f, 2 * half.y + 0.3f},
                                  shaded(stone, 1.15f));
    }

    void buildBridge(int number) {
        const Color paint = kPaints[number % kPaints.size()];
        // A stream takes plate girders on short spans, a river long trussed ones.
        const bool stream = stretch.length() <= kWidestStream;
        const float longest = stream ? kLongestGirderSpan : kLongestTrussSpan;
        // Rounds up to keep each span within its limit. A stretch of 60 becomes 3 girder spans of
        // 20, one of 100 becomes 3 trusses of about 33.3.
        const int spans = static_cast<int>(std::ceil(stretch.length() / longest));
        const float length = stretch.length() / spans;
        sweepAlong(parts[Layer::masonry],
                   rectangle({-kDeckHalfWidth, -1}, {kDeckHalfWidth, kDeckTop}), stretch.widened(1),
                   {.color = shaded(kConcrete, 0.7f)});
        for (int span = 0; span <= spans; ++span) {
            const float start = stretch.from + length * span;
            // There is one pier more than there are spans. The remainder is 0 for the first and
            // the last, which makes the two at the banks twice as thick as those between.
            addPier(start, -0.9f, {kDeckHalfWidth + 0.3f, span % spans == 0 ? 2 : 1});
            if (span >= spans) continue;
            // Leaves 0.3 free at each end, so neighbouring spans stand 0.6 apart over a pier.
            const Stretch deck{start + 0.3f, start + length - 0.3f};
            if (stream) {
                addGirders(deck, paint);
            } else {
                addTruss(deck, paint);
            }
        }
    }

    /// A through plate girder on each side, with its stiffeners: for a stream, where a truss
    /// would be out of scale.
    void addGirders(Stretch span, Color paint) {
        constexpr float kDepth = 2.1f;
        constexpr float kStiffenerPitch = 2.4f;
        MeshBuilder& mesh = parts[Layer::solid];
        for (const float x : {-kDeckHalfWidth, kDeckHalfWidth}) {
            mesh.block({x - 0.18f, -0.9f, span.from}, {x + 0.18f, -0.9f + kDepth, span.to}, paint);
            mesh.block({x - 0.36f, -0.9f + kDepth - 0.16f, span.from},
                       {x + 0.36f, -0.9f + kDepth, span.to}, shaded(paint, 0.85f));
            // At least one, as it is a divisor below. A span of 19.4 gets 8 intervals of about
            // 2.43, and so 9 stiffeners on each face.
            const int stiffeners = std::max(1, roundToInt(span.length() / kStiffenerPitch));
            for (int i = 0; i <= stiffeners; ++i) {
                const float z = span.from + span.length() * i / stiffeners;
                for (const float face : {-1.0f, 1.0f}) {
                    mesh.block({x + face * 0.18f - 0.05f, -0.9f, z - 0.07f},
                               {x + face * 0.18f + 0.05f, -0.9f + kDepth - 0.16f, z + 0.07f},
                               shaded(paint, 0.9f));
                }
            }
        }
    }

    /// A through truss, braced overhead where it clears the wires: in the lowlands with a bowed
    /// top chord, elsewhere with a straight one.
    void addTruss(Stretch span, Color paint) {
        constexpr int kPanels = 8;
        constexpr float kLowestBrace = 4.4f;
        constexpr float kStraightChord = 5.4f;
        const bool bowed = site.plan.route.landscape == Landscape::lowland;
        MeshBuilder& mesh = parts[Layer::solid];
        const auto foot = [&](float x, int joint) {
            return Vec3(x, -0.5f, span.from + span.length() * joint / kPanels);
        };
        const auto head = [&](float x, int joint) {
            const float share = static_cast<float>(joint) / kPanels;
            const float rise = bowed ? 3 + 14 * share * (1 - share) : kStraightChord;
            // At both ends the head falls onto the foot, so the first and last pieces of the top
            // chord become sloping end posts. A bowed chord rises 4.53 at joint 1 and 6.5 at joint
            // 4, measured from the foot at -0.5.
            return foot(x, joint) + kUp * (joint % kPanels == 0 ? 0 : rise);
        };
        for (int joint = 0; joint < kPanels; ++joint) {
            for (const float x : {-kDeckHalfWidth, kDeckHalfWidth}) {
                mesh.beam(foot(x, joint), foot(x, joint + 1), {0.34f, 0.9f}, paint);
                mesh.beam(head(x, joint), head(x, joint + 1), {0.32f, 0.32f}, paint);
                // At joint 0 head and foot are the same point, so there is no upright to draw and
                // the end post already fills the panel.
                if (joint == 0) continue;
                mesh.beam(foot(x, joint), head(x, joint), {0.16f, 0.16f}, paint);
                if (joint + 1 == kPanels) continue;
                // Diagonals fall towards the middle in the first half and rise away from it in the
                // second, which makes the truss symmetrical about joint 4.
                const bool falls = joint < kPanels / 2;
                mesh.beam(falls ? head(x, joint) : foot(x, joint),
                          falls ? foot(x, joint + 1) : head(x, joint + 1), {0.13f, 0.13f}, paint);
            }
            // Braces across the line appear only where the chord is high enough. The straight
            // chord is at 4.9 and has them at joints 1 to 7. The bowed one is at about 4.03 at
            // joints 1 and 7, so only 2 to 6 get them.
            if (head(0, joint).y < kLowestBrace) continue;
            mesh.beam(head(-kDeckHalfWidth, joint), head(kDeckHalfWidth, joint), {0.18f, 0.22f},
                      paint);
            if (head(0, joint + 1).y < kLowestBrace) continue;
            // Changing sides at every joint makes each diagonal start where the last one ended.
            const float x = joint % 2 == 0 ? kDeckHalfWidth : -kDeckHalfWidth;
            addRod(mesh, head(x, joint), head(-x, joint + 1), 0.08f, paint);
        }
    }

    void buildViaduct() {
        constexpr float kArchPitch = 12;
        constexpr float kPierHalf = 0.9f;
        // Needs a stretch of more than half a pitch, so that at least one arch comes out. A
        // stretch of 100 gives 8 arches with a pitch of 12.5 and a radius of 5.35.
        const int arches = roundToInt(stretch.length() / kArchPitch);
        const float pitch = stretch.length() / arches;
        const float radius = pitch / 2 - kPierHalf;
        // Derived from the crown, which thus stays 1.1 below the top of the deck whatever the
        // radius is.
        const float springing = kDeckTop - 1.1f - radius;
        MeshBuilder& mesh = parts[Layer::masonry];
        for (int arch = 0; arch <= arches; ++arch)
            addPier(stretch.from + pitch * arch, springing, {kDeckHalfWidth, kPierHalf});
        for (int arch = 0; arch < arches; ++arch) {
            // Turned by 90, so that the outline's x runs along the line and the prism's depth goes
            // across it.
            const auto sideways = mesh.at(placed({0, 0, stretch.from + pitch * (arch + 0.5f)}, 90));
            Outline wall = archOutline({0, springing}, Vec2(radius), 10);
            // Must be copied before the wall's corners are added, as the ring needs the bare arch.
            Outline ring = wall;
            wall.insert(wall.end(), {{-pitch / 2, springing},
                                     {-pitch / 2, kDeckTop},
                                     {pitch / 2, kDeckTop},
                                     {pitch / 2, springing}});
            mesh.prism(wall, -kDeckHalfWidth, kDeckHalfWidth, {.color = stone, .smooth_below = 30});
            // Going back along a wider arch closes the ring into a band 0.5 broad, which is laid
            // 0.06 in front of the wall on either side.
            std::ranges::reverse_copy(archOutline({0, springing}, Vec2(radius + 0.5f), 10),
                                      std::back_inserter(ring));
            for (const float side : {-1.0f, 1.0f}) {
                std::vector<Vec3> face;
                for (const Vec2& corner : ring)
                    face.emplace_back(corner, side * (kDeckHalfWidth + 0.06f));
                mesh.polygon(face, side * kForward, shaded(stone, 1.2f));
            }
        }
        // Solid blocks carry the deck for 4 beyond each end, and the parapets below are widened by
        // the same 4.
        for (const float end : {stretch.from - 2, stretch.to + 2})
            mesh.block({-kDeckHalfWidth, springing, end - 2},
                       {kDeckHalfWidth, kDeckTop - 0.05f, end + 2}, stone);
        for (const float side : {-1.0f, 1.0f}) {
            sweepAlong(mesh,
                       rectangle({side * (kDeckHalfWidth - 0.2f), kDeckTop - 0.35f},
                                 {side * (kDeckHalfWidth + 0.15f), 0.3f}),
                       stretch.widened(4), {.color = shaded(stone, 1.12f)});
        }
    }

    static Outline bore(float margin) {
        constexpr float kWallHeight = 2.1f;
        Outline outline = archOutline({0, kWallHeight},
                                      Vec2(kBoreHalfWidth, kBoreHeight - kWallHeight) + margin, 8);
        // The feet become the first and last points. buildTunnel() moves just these two to set the
        // floor, and portal() continues the outline from the last.
        outline.insert(outline.begin(), {kBoreHalfWidth + margin, -1});
        outline.emplace_back(-kBoreHalfWidth - margin, -1);
        return outline;
    }

    void buildTunnel() {
        constexpr Color kLamplight = Color::hex(0xFFDC9A);
        Outline section = bore(0);
        section.front().y = section.back().y = -kFormationDepth;
        MeshBuilder lining;
        sweepAlong(lining, section, stretch,
                   {.color = kConcrete, .smooth_below = 40, .capped = false});
        // The sweep makes faces that look outwards, while a tunnel's lining is seen from within.
        lining.turnInsideOut();
        // A lamp at every other ring of the lining, with its light painted on the wall.
        const float spacing = 2 * stretch.length() / std::ceil(stretch.length() / kSweepStep);
        lining.edit([&](ModelVertex& vertex) {
            // Even rings give a fraction of 0.25 and odd ones 0.75. The added quarter keeps both
            // far from the limit of 0.5, so rounding can't flip a ring. The lamps below stand at
            // the odd rings.
            const bool at_lamp =
                glm::fract((vertex.position.z - stretch.from) / spacing + 0.25f) > 0.5f;
            vertex.color = at_lamp && vertex.position.y > 0 ? kLamplight : shaded(kConcrete, 0.55f);
        });
        parts[Layer::tunnel].append(lining);
        for (float at = stretch.from + spacing / 2; at < stretch.to - 1; at += spacing) {
            for (const float side : {-1.0f, 1.0f})
                parts[Layer::lights].box({side * (kBoreHalfWidth - 0.08f), 2.1f, at},
                                         {0.14f, 0.1f, 0.7f}, kLamplight);
        }
        parts.append(portal(), placed({0, 0, stretch.from}));
        parts.append(portal(), placed({0, 0, stretch.to}, 180));
    }

    /// Facing -z. Its wings reach into the sides of the cutting.
    Parts portal() const {
        constexpr float kWing = 12.5f;
        constexpr float kTop = kPortalHeight + 0.9f;
        Parts portal;
        MeshBuilder& mesh = portal[Layer::masonry];
        Outline wall = bore(0.02f);
        // Leads from the bore's left foot around the outside to its right, which leaves the bore
        // as an opening in the wall.
        wall.insert(wall.end(), {{-kWing, -1}, {-kWing, kTop}, {kWing, kTop}, {kWing, -1}});
        mesh.prism(wall, -0.8f, 0.6f, {.color = stone});
        // Slightly narrower than the lining, whereas the wall's opening is slightly wider, so the
        // ring covers the joint between them. It also stands 0.25 in front of the wall.
        Outline ring = bore(-0.03f);
        std::ranges::reverse_copy(bore(0.55f), std::back_inserter(ring));
        const Color dressed = shaded(stone, 1.22f);
        mesh.prism(ring, -1.05f, 0, {.color = dressed});
        mesh.block({-kWing - 0.1f, kTop - 0.05f, -1.05f}, {kWing + 0.1f, kTop + 0.3f, 0.8f},
                   dressed);
        mesh.block({-0.35f, kBoreHeight - 0.1f, -1.2f}, {0.35f, kBoreHeight + 0.9f, 0}, dressed);
        for (const float x : {-4.7f, 4.7f}) {
            mesh.block({x - 0.55f, -1, -1.4f}, {x + 0.55f, kTop + 0.7f, 0.3f},
                       shaded(stone, 0.92f));
            mesh.box({x, kTop + 0.8f, -0.55f}, {1.4f, 0.25f, 2}, dressed);
        }
        return portal;
    }

    void buildOverbridge() {
        constexpr float kReach = 14;
        constexpr float kHalfWidth = 2.6f;
        constexpr float kDeck = kOverbridgeHeight;
        MeshBuilder& mesh = parts[Layer::masonry];
        // The bridge has a fixed size; only the middle of the stretch matters. The road runs along
        // x, across the line.
        const auto middle = mesh.at(placed({0, 0, stretch.middle()}));
        Outline wall = archOutline({0, 2.3f}, {4.6f, 1.6f}, 10);
        wall.insert(wall.end(), {{-4.6f, -1},
                                 {-kReach, -1},
                                 {-kReach, kDeck},
                                 {kReach, kDeck},
                                 {kReach, -1},
                                 {4.6f, -1}});
        // Side 13 runs between the two corners at deck height: the arch has 11 points and 6
        // follow, so 17 - 4 = 13. Adding or removing corners after the deck changes this count.
        const int road = static_cast<int>(wall.size()) - 4;
        mesh.prism(wall, -kHalfWidth, kHalfWidth,
                   {.color = stone,
                    .paint = [&](int, int side) { return side == road ? kAsphalt : stone; },
                    .smooth_below = 30});
        for (const float side : {-1.0f, 1.0f}) {
            mesh.block({-kReach, kDeck - 0.25f, side * (kHalfWidth - 0.25f)},
                       {kReach, kDeck + 0.55f, side * (kHalfWidth + 0.12f)}, shaded(stone, 1.15f));
            for (const float x : {-5.3f, 5.3f})
                mesh.box({x, kDeck / 2, side * kHalfWidth}, {0.9f, kDeck + 1.5f, 0.7f},
                         shaded(stone, 0.92f));
        }
    }

    Site& site;
    int line;
    Stretch stretch;
    Color stone;
    Parts parts;
};

}  // namespace

void addStructures(Site& site) {
    // Starts with the route's id and goes up with each river only, so that bridges in succession
    // take different paints: with an id of 1 they get entries 1, 2, 0.
    int number = site.plan.route.id;
    for (const LegPlan& leg : site.plan.legs) {
        for (const FeatureDescription& feature : leg.description.features) {
            const Stretch stretch = leg.stretchOf(feature);
            Structure(site, leg.line, stretch).build(feature.kind, number);
            if (feature.kind == FeatureKind::river) ++number;
            if (feature.kind != FeatureKind::tunnel) continue;
            for (const float portal : {stretch.from, stretch.to}) {
                // Three circles of radius 4 across the line claim the ground around each portal,
                // out to 13 on either side, a little more than the reach of its wings.
                for (const float offset : {-9.0f, 0.0f, 9.0f})
                    site.claim(
                        fromAbove(site.plan.lines[leg.line].alignment.pointAt(portal, offset)), 4);
            }
        }
    }
}

}  // namespace velmora
