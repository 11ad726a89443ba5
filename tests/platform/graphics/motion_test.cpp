/*
 * Loads small rigs from JSON, or makes objects directly, then runs engine time and checks where
 * things stand. Clips, animators and particles are checked against values worked out from their
 * keys, speeds and rates. The followers are checked both after they settle and in the first
 * frames, where starting and easing differ. Times add up within a test, so each wait counts from
 * the one before.
 */
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/graphics/effects/particle_system.h"
#include "platform/graphics/motion/animation.h"
#include "platform/graphics/motion/animator.h"
#include "platform/graphics/motion/smooth_follow.h"
#include "platform/graphics/motion/smooth_look_at.h"
#include "platform/scene/object.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

// Builds a rig around one component and keeps its child "arm", the object that the clips' tracks
// move.
class MotionTest : public test::EngineTest {
protected:
    /// An object with that component and a child "arm".
    template <class T>
    T& rig(std::string_view component) {
        // Doubled braces are fmt's way to write one brace; the single pair takes the component's
        // JSON.
        const std::string json = fmt::format(
            R"({{"name": "Rig", "components": [{}], "children": [{{"name": "arm"}}]}})", component);
        Object& object = instantiate(parseTemplate(json, "rig", resources::library()));
        arm = object.findChild("arm");
        return *object.component<T>();
    }

    Ref<Object> arm;
};

TEST_F(MotionTest, AClipRunsToItsEndAndBackAtItsSpeed) {
    auto& animation =
        rig<Animation>(R"({"component": "Animation", "clips": {"raise": {"length": 0.4,
        "tracks": [{"target": "arm", "position": [[0, 0, 0, 0], [0.4, 0, 2, 0]]}]}}})");
    // At a speed of 0.1 the 0.4 s clip takes 4 s. After 2 s it stands at 0.2, halfway up to 2, and
    // after 4.1 s it has ended on its last key.
    animation.playhead("raise").speed = 0.1f;
    animation.play("raise");
    runSeconds(2);
    EXPECT_NEAR(arm->localPosition().y, 1, 0.02f);
    runSeconds(2.1f);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FLOAT_EQ(arm->localPosition().y, 2);

    // play() goes on from the playhead's time: 0.3 - 0.1 * 1 = 0.2 gives height 1, and after 3.1 s
    // the clip has run out at its start.
    animation.playhead("raise") = {.time = 0.3f, .speed = -0.1f};
    animation.play("raise");
    runSeconds(1);
    EXPECT_NEAR(arm->localPosition().y, 1, 0.02f);
    runSeconds(2.1f);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FLOAT_EQ(arm->localPosition().y, 0);
    EXPECT_THROW(animation.play("lower"), ContentError);
}

TEST_F(MotionTest, AClipGoesThroughEachOfItsKeysInTurnAndHoldsBeforeTheFirstAndAfterTheLast) {
    auto& animation =
        rig<Animation>(R"({"component": "Animation", "clips": {"swing": {"length": 4, "tracks":
        [{"target": "arm", "position": [[0.5, 0, 1, 0], [1.5, 0, 3, 0], [2, 0, 3, 0], [3, 0, -1, 0]],
        "scale": [[0, 1, 1, 1], [4, 3, 3, 3]]}]}}})");
    animation.play("swing");
    struct Moment {
        float time;
        float height;
    };
    float now = 0;
    // The moments lie before the first key, between keys, on a level stretch, on the way down, and
    // after the last key. At 2.5 the height is halfway from 3 to -1, which is 1.
    for (const Moment& at :
         {Moment{0.25f, 1}, Moment{1, 2}, Moment{1.75f, 3}, Moment{2.5f, 1}, Moment{3.5f, -1}}) {
        SCOPED_TRACE(at.time);
        // The engine only runs forward by a span, so the time already run is taken off.
        runSeconds(at.time - now);
        now = at.time;
        EXPECT_NEAR(arm->localPosition().y, at.height, 0.1f);
        EXPECT_NEAR(arm->localScale().x, 1 + at.time / 2, 0.05f) << "each track keeps its own keys";
    }
}

TEST_F(MotionTest, AnAnimatorLoopsTheClipThatItsParameterSelects) {
    auto& animator = rig<Animator>(R"({"component": "Animator", "speed": 2, "clips": [
        {"tracks": [{"target": "arm", "rotation": [[0, 0, 10, 0]]}]},
        {"loop": true, "tracks": [{"target": "arm", "rotation": [[0, 0, 0, 0], [1, 0, 360, 0]]}]}]})");
    runFrames(5);
    EXPECT_NEAR(arm->localEuler().y, 10, 0.01f);
    animator.parameter = 1;
    runFrames(40);
    // The looping clip starts anew when selected: 40 frames at 60 a second and speed 2 make 1.333
    // s, a third of a turn into its second round.
    EXPECT_NEAR(arm->localEuler().y, 120, 0.1f);
}

TEST_F(MotionTest, ParticlesComeByRateAndBurstAndOutliveAStop) {
    auto& smoke = rig<ParticleSystem>(R"({"component": "ParticleSystem", "rate": 8, "lifetime": 3,
        "bursts": [{"time": 1, "count": 20}]})");
    runSeconds(0.9f);
    // 0.9 s * 8 = 7.2, and only whole particles count. At 1.55 s, 12 have come by rate and 20 by
    // the burst, 32 in all.
    EXPECT_EQ(smoke.particleCount(), 7);
    runSeconds(0.65f);
    EXPECT_EQ(smoke.particleCount(), 32);
    smoke.stop();
    runSeconds(1);
    EXPECT_EQ(smoke.particleCount(), 32);
    // The last particle came at 1.5 s and lived for 3 s, so at 4.65 s none is left.
    runSeconds(2.1f);
    EXPECT_EQ(smoke.particleCount(), 0);
}

TEST_F(MotionTest, FollowingAndLookingSettleOnTheTarget) {
    Object& target = Object::create("Train");
    target.setPosition({50, 2, 0});
    target.setEuler({0, 90, 0});
    auto& look = Object::create("Watcher").add<SmoothLookAt>();
    auto& follow = Object::create("Chaser").add<SmoothFollow>();
    look.target = follow.target = target;
    // The target faces along x, so 10 puts the follower behind it at x = 40 and -10 puts it ahead
    // at x = 60.
    for (const float distance : {10.0f, -10.0f}) {
        follow.distance = distance;
        runSeconds(5);
        EXPECT_LT(glm::distance(follow.object().position(), Vec3(50 - distance, 7, 0)), 0.01f);
    }
    for (const Object* eye : {&look.object(), &follow.object()}) {
        const Vec3 towards = glm::normalize(target.position() - eye->position());
        // A dot product of 0.9999 allows an angle of less than one degree.
        EXPECT_GT(glm::dot(eye->forward(), towards), 0.9999f);
    }
}

TEST_F(MotionTest, AFollowerStartsInItsPlaceAndEasesAfterTheTargetFromThen) {
    Object& target = Object::create("Train");
    target.setPosition({50, 2, 0});
    target.setEuler({0, 90, 0});
    auto& follow = Object::create("Chaser").add<SmoothFollow>();
    follow.target = target;
    runFrames();
    EXPECT_LT(glm::distance(follow.object().position(), Vec3(40, 7, 0)), 0.01f);

    target.setPosition({50, 12, 0});
    target.setEuler({0, 0, 0});
    runFrames();
    // The new place is (50, 17, -10). One eased frame from (40, 7, 0) may cover only a small part
    // of the way.
    EXPECT_LT(follow.object().position().y, 8);
    EXPECT_LT(follow.object().position().x, 45);
    // Enabling it again makes it start over, so the next frame puts it straight in its place.
    follow.setEnabled(false);
    follow.setEnabled(true);
    runFrames();
    EXPECT_LT(glm::distance(follow.object().position(), Vec3(50, 17, -10)), 0.01f);
}

}  // namespace
}  // namespace velmora
