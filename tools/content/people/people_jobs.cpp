/*
 * Models the station passengers from simple solids and writes them as one template with two pools.
 * Dice choose a look for each person, the look picks colours and extras, and meshes for body, legs
 * and arms follow from it. Limbs are separate child objects hung at their joints, so that the
 * animation clips can swing them by name.
 */
#include "content/people/people_jobs.h"

#include <fmt/format.h>

#include "content/kit/noise.h"
#include "content/kit/template_node.h"
#include "content/stock/model_shelf.h"

// A person stands on its origin and faces +z. One unit is 2 m, so a grown-up is about 0.85 tall.
namespace velmora {
namespace {

constexpr int kPoolSize = 14;
/// Beyond this nobody could make a person out, so they are not drawn.
constexpr float kSeenUntil = 90;
constexpr int kRoundness = 8;

// Heights are measured from the ground and lengths from the joint down. They depend on each other:
// a leg of 0.4 hung at 0.42 ends just above the ground, so a change to one needs a look at the
// other.
constexpr float kHip = 0.42f;
constexpr float kLegLength = 0.4f;
constexpr float kShoulder = 0.68f;
constexpr float kArmLength = 0.29f;
// The centre of the head. The hair, centred 0.03 higher with a half height of 0.045, tops out at
// 0.85.
constexpr float kHeadHeight = 0.775f;
constexpr float kHeadRadius = 0.062f;

constexpr std::array kSkins{Color::hex(0xF1C7A5), Color::hex(0xD9A27E), Color::hex(0xA86F4C),
                            Color::hex(0x6E4630)};
constexpr std::array kHair{Color::hex(0x2B211B), Color::hex(0x5A3B22), Color::hex(0x9C7248),
                           Color::hex(0xD8C08A), Color::hex(0x8A8A88)};
constexpr std::array kTops{Color::hex(0x2F5D8C), Color::hex(0xB8433A), Color::hex(0x3D7A55),
                           Color::hex(0xE3B23C), Color::hex(0x6B4F8A), Color::hex(0xE8E4DA),
                           Color::hex(0x3A3F47), Color::hex(0xC76E2D)};
constexpr std::array kTrousers{Color::hex(0x25303F), Color::hex(0x4A4F57), Color::hex(0x6B5B45),
                               Color::hex(0x2E4A6B)};
constexpr Color kShoes = Color::hex(0x1E1B19);
constexpr Color kBag = Color::hex(0x5C3B26);

struct Look {
    // Indices into kSkins, kHair, kTops and kTrousers. Legs and arms also use them in their mesh
    // names.
    int skin, hair, top, trousers;
    /// A long coat or a skirt hangs below the hips.
    bool coat;
    bool bag;
    /// Grown-ups differ a little in height.
    float scale;
};

// The braces matter: a braced list is evaluated from left to right, so the rolls come in the same
// order with every compiler. A new roll in the middle would change everybody that follows.
Look lookOf(Dice& dice) {
    return {dice.below(static_cast<int>(kSkins.size())),
            dice.below(static_cast<int>(kHair.size())),
            dice.below(static_cast<int>(kTops.size())),
            dice.below(static_cast<int>(kTrousers.size())),
            dice.chance(0.3f),
            dice.chance(0.35f),
            dice.between(0.92f, 1.06f)};
}

MeshBuilder bodyOf(const Look& look) {
    const Color top = kTops.at(static_cast<std::size_t>(look.top));
    const Color skin = kSkins.at(static_cast<std::size_t>(look.skin));
    MeshBuilder mesh;
    {
        // Rounded, and flatter from front to back than across.
        const auto flattened = mesh.at(placed(Vec3(0), kNoRotation, {1, 1, 0.62f}));
        mesh.cone({0, kHip - 0.03f, 0}, {0, kShoulder - 0.02f, 0}, 0.088f, 0.1f, kRoundness,
                  {.color = top, .smooth_below = 60});
        mesh.ellipsoid({0, kShoulder - 0.02f, 0}, {0.1f, 0.035f, 0.1f}, kRoundness,
                       {.color = top, .smooth_below = 60});
        if (look.coat) {
            // Runs from 0.22 up to 0.42 and so overlaps the torso, which begins at 0.39. The
            // darker shade sets it apart from the top.
            mesh.cone({0, kHip - 0.2f, 0}, {0, kHip, 0}, 0.1f, 0.09f, kRoundness,
                      {.color = shaded(top, 0.85f), .smooth_below = 60});
        }
    }
    // Ends at 0.723, which is 0.01 inside the head, so no gap shows between them.
    mesh.cylinder({0, kShoulder, 0}, {0, kHeadHeight - kHeadRadius + 0.01f, 0}, 0.028f, 6, skin);
    mesh.ellipsoid({0, kHeadHeight, 0}, {kHeadRadius * 0.9f, kHeadRadius, kHeadRadius}, kRoundness,
                   {.color = skin, .smooth_below = 60});
    // A cap of hair that leaves the face free.
    mesh.ellipsoid({0, kHeadHeight + 0.03f, -0.012f}, {0.06f, 0.045f, 0.06f}, kRoundness,
                   {.color = kHair.at(static_cast<std::size_t>(look.hair)), .smooth_below = 60});
    if (look.bag) mesh.box({0.12f, kHip + 0.02f, 0.02f}, {0.04f, 0.12f, 0.13f}, kBag);
    return mesh;
}

/// Hangs from the hip.
MeshBuilder legOf(Color trousers) {
    MeshBuilder mesh;
    // Starts 0.02 above the joint, so that the leg stays joined to the body while it swings.
    mesh.cone({0, 0.02f, 0}, {0, -kLegLength + 0.03f, 0}, 0.045f, 0.032f, kRoundness,
              {.color = trousers, .smooth_below = 60});
    mesh.box({0, -kLegLength + 0.015f, 0.025f}, {0.075f, 0.035f, 0.13f}, kShoes);
    return mesh;
}

/// Hangs from the shoulder.
MeshBuilder armOf(Color sleeve, Color skin) {
    MeshBuilder mesh;
    mesh.cone({0, 0.02f, 0}, {0, -kArmLength * 0.86f, 0}, 0.03f, 0.024f, kRoundness,
              {.color = sleeve, .smooth_below = 60});
    // The sleeve ends at about -0.249 and the hand reaches up to -0.241, so the two overlap a
    // little.
    mesh.ellipsoid({0, -kArmLength + 0.015f, 0}, {0.026f, 0.034f, 0.03f}, 6,
                   {.color = skin, .smooth_below = 60});
    return mesh;
}

JsonValue swing(const std::string& limb, float period, float degrees) {
    return JsonFields{
        {"target", limb},
        {"rotation", std::array{Vec4(0, degrees, 0, 0), Vec4(period / 2, -degrees, 0, 0),
                                Vec4(period, degrees, 0, 0)}}};
}

// Rises twice in a period and is back at zero at its start, middle and end. With a period of 4,
// the body is highest at 1 and 3.
JsonValue bob(float period, float lift) {
    return JsonFields{
        {"target", "Body"},
        {"position", std::array{Vec4(0), Vec4(period / 4, 0, lift, 0), Vec4(period / 2, 0, 0, 0),
                                Vec4(period * 3 / 4, 0, lift, 0), Vec4(period, 0, 0, 0)}}};
}

JsonFields clip(float length, JsonList tracks) {
    return {{"length", length}, {"loop", true}, {"tracks", std::move(tracks)}};
}

/// Clip 0 stands and breathes; clip 1 walks.
JsonList clips() {
    constexpr float kStride = 1;
    constexpr float kLegSwing = 24;
    constexpr float kArmSwing = 20;
    constexpr float kBreath = 4;
    // Legs get a swing of zero rather than no track, so both clips drive the same five parts and
    // standing states where the legs belong.
    const JsonList idle{swing("LegL", kBreath, 0), swing("LegR", kBreath, 0),
                        swing("ArmL", kBreath, 3), swing("ArmR", kBreath, -3),
                        bob(kBreath, 0.004f)};
    // Opposite signs move each leg together with the arm of the other side, as in a natural walk.
    const JsonList walk{swing("LegL", kStride, kLegSwing), swing("LegR", kStride, -kLegSwing),
                        swing("ArmL", kStride, -kArmSwing), swing("ArmR", kStride, kArmSwing),
                        bob(kStride / 2, 0.012f)};
    return {clip(kBreath, idle), clip(kStride, walk)};
}

// Adds one person to a pool, as an Animator on top with a body and four limbs below it. The
// children's names must match the targets in clips().
void addPerson(TemplateNode& pool, const std::string& name, const Look& look, ModelShelf& shelf) {
    const JsonFields cloth = ModelShelf::matt();
    const Color trousers = kTrousers.at(static_cast<std::size_t>(look.trousers));
    const Color sleeve = kTops.at(static_cast<std::size_t>(look.top));
    const Color skin = kSkins.at(static_cast<std::size_t>(look.skin));
    TemplateNode& person = pool.addChild(name).scale(Vec3(look.scale));
    person.add("Animator", {{"clips", clips()}});
    TemplateNode& body = person.addChild("Body");
    shelf.show(body, name + "_body", bodyOf(look), cloth, kSeenUntil);
    for (const float side : {-1.0f, 1.0f}) {
        // The suffix completes the names that the clips use: "LegL", "LegR", "ArmL" and "ArmR".
        const std::string limb = side < 0 ? "L" : "R";
        // The mesh name holds all that the shape and colour depend on. A leg varies only with the
        // trousers and an arm with top and skin, so 28 people need at most 4 leg names and 32 arm
        // names. Anything new that alters a limb has to go into its name too.
        shelf.show(person.addChild("Leg" + limb).place({side * 0.047f, kHip, 0}),
                   fmt::format("leg{}", look.trousers), legOf(trousers), cloth, kSeenUntil);
        shelf.show(person.addChild("Arm" + limb).place({side * 0.13f, kShoulder - 0.02f, 0}),
                   fmt::format("arm{}_{}", look.top, look.skin), armOf(sleeve, skin), cloth,
                   kSeenUntil);
    }
    // Only the person is switched off, not its parts, so activating this one object is enough to
    // bring it back.
    person.deactivate();
}

}  // namespace

Bundle peopleBundle() {
    Bundle bundle;
    ModelShelf shelf(bundle, "people/");
    TemplateNode top("People");
    // One fixed seed serves both pools, so each build gives the same people. The second pool
    // carries on where the first stopped and gets its own looks.
    Dice dice("station passengers");
    for (const char* pool_name : {"PeopleSample1", "PeopleSample2"}) {
        TemplateNode& pool = top.addChild(pool_name);
        for (int i = 0; i < kPoolSize; ++i)
            addPerson(pool, fmt::format("{} {}", pool_name, i + 1), lookOf(dice), shelf);
    }
    bundle.addTemplate(kPeopleTemplate, top);
    return bundle;
}

std::vector<Job> peopleJobs(const ContentFolders&) {
    return {{.name = "people",
             .inputs = {"tools/content/people", "tools/content/stock/model_shelf.cpp"},
             .run = [](JobOutput& output) { output.addBuiltIn(peopleBundle()); }}};
}

}  // namespace velmora
