/*
 * Builds small scenes, runs them frame by frame and compares the recorded callbacks with exact
 * lists. The components append to one shared list, so its order shows how phases, objects and
 * routines interleave. The cases dwell on changes made from inside a callback: loading a scene,
 * switching late updates, ending a routine or its owner, and adding or removing event handlers.
 * Destruction takes effect only when a frame runs, so tests run frames before they look for its
 * results.
 */
#include "platform/base/event.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Lifecycles = test::EngineTest;

// Lives as long as the process, so whatever was noted during setup stays until a test clears it.
std::vector<std::string> calls;

class Witness : public Component {
public:
    std::function<void()> on_update = [] {};

    // The text is taken by value because the routine outlives the call; a reference could dangle
    // once it resumes.
    Routine note(Wait wait, std::string text) {
        co_await wait;
        calls.push_back(text);
    }

protected:
    void Awake() override { say("Awake"); }
    void OnEnable() override { say("OnEnable"); }
    void Start() override { say("Start"); }
    void Update() override {
        say("Update");
        on_update();
    }
    void LateUpdate() override { say("LateUpdate"); }
    void OnDisable() override { say("OnDisable"); }
    void OnDestroy() override { say("OnDestroy"); }

private:
    // Puts the object's name in front, so "a" records "aUpdate" and the scene's "new " records
    // "new Awake".
    void say(const std::string& call) const { calls.push_back(name() + call); }
};

constexpr int kOtherScene = 90;
const scenes::Registration kRegistered(kOtherScene, [] { Object::create("new ").add<Witness>(); });

TEST_F(Lifecycles, AFrameRunsItsPhasesInOrderAndLoadsASceneLast) {
    Object::create("kept").keepAcrossScenes();
    Witness& witness = Object::create("").add<Witness>();
    const Ref<Witness> handle = witness;
    // Asked for during Update, yet the old scene is taken down only after the end-of-frame
    // routines. The new scene has no Start in the list because only this one frame is run.
    witness.on_update = [] { scenes::load(kOtherScene); };
    // Started before the other routine but noted after it: the kind of wait decides the phase.
    witness.startRoutine(witness.note(endOfFrame(), "end of frame"));
    witness.startRoutine(witness.note(nextFrame(), "routine"));
    runFrames();

    EXPECT_THAT(calls,
                ElementsAre("Awake", "OnEnable", "Start", "Update", "routine", "LateUpdate",
                            "end of frame", "OnDisable", "OnDestroy", "new Awake", "new OnEnable"));
    // A Ref turns false once its target is destroyed, and using it then throws.
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->name(), std::runtime_error);
    EXPECT_TRUE(findObject("kept"));
}

TEST_F(Lifecycles, UpdatesFollowCreationOrderAndAnErrorEndsOnlyItsCallback) {
    Object& late = Object::create("a");
    late.setActive(false);
    // Dereferencing an empty Ref throws in every update of this object. "aUpdate" is noted before
    // the throw, and "aLateUpdate" must still follow.
    late.add<Witness>().on_update = [] { Ref<Object>()->setActive(false); };
    Object::create("b").add<Witness>();
    runFrames();
    EXPECT_FALSE(findObject("a"));

    // Awake and OnEnable run here, before the list is cleared, while Start waits for the frame.
    // Although activated last, "a" updates before "b" because it was created first.
    late.setActive(true);
    calls.clear();
    runFrames();
    EXPECT_THAT(calls, ElementsAre("aStart", "aUpdate", "bUpdate", "aLateUpdate", "bLateUpdate"));
    // Accounts for the one exception thrown by the update of "a".
    expected_errors = 1;
}

class Pausing : public Component {
public:
    std::function<void()> on_late_update = [] {};
    void lateUpdating(bool wanted) { setLateUpdating(wanted); }

protected:
    void LateUpdate() override {
        calls.push_back(name());
        on_late_update();
    }
};

TEST_F(Lifecycles, LateUpdatesStopAndResumeInCreationOrder) {
    std::vector<Ref<Pausing>> all;
    for (const char* name : {"a", "b", "c", "d"}) {
        all.emplace_back(Object::create(name).add<Pausing>());
    }
    runFrames();
    Pausing& a = *all[0];
    Pausing& b = *all[1];
    Pausing& c = *all[2];
    Pausing& d = *all[3];

    // Stopped within its own late update it has had this frame's; stopped before, it has not.
    b.on_late_update = [&] { b.lateUpdating(false); };
    c.lateUpdating(false);
    calls.clear();
    runFrames(2);
    // First frame: "b" is called and stops itself, "c" was stopped beforehand. Second frame: only
    // "a" and "d" remain.
    EXPECT_THAT(calls, ElementsAre("a", "b", "d", "a", "d"));

    // Resumed within the late updates: from the next frame, once however often asked.
    b.on_late_update = [] {};
    d.on_late_update = [&] {
        c.lateUpdating(true);
        b.lateUpdating(true);
        b.lateUpdating(true);
        // This replaces the closure that is running, so it has to be the last statement: the
        // captures may be gone afterwards.
        d.on_late_update = [] {};
    };
    calls.clear();
    runFrames(2);
    EXPECT_THAT(calls, ElementsAre("a", "d", "a", "b", "c", "d"));

    // Stopped and resumed between frames, whether still listed or waiting to rejoin.
    a.lateUpdating(false);
    a.lateUpdating(true);
    c.lateUpdating(false);
    runFrames();
    c.lateUpdating(true);
    c.lateUpdating(false);
    d.lateUpdating(false);
    runFrames();
    // "d" asks to rejoin before "c", yet both return to their places by creation order.
    d.lateUpdating(true);
    c.lateUpdating(true);
    calls.clear();
    runFrames();
    EXPECT_THAT(calls, ElementsAre("a", "b", "c", "d"));
}

// Holds steps by reference, so the counter must outlive the routine.
Routine count(int& steps, std::function<void()> at_second_step) {
    for (;;) {
        if (++steps == 2) at_second_step();
        co_await nextFrame();
    }
}

TEST_F(Lifecycles, ARoutineMayEndItselfOrItsOwnerWhileRunning) {
    RoutineHandle running;
    Ref<Component> owner;
    const std::function<void()> kEndings[] = {
        [&] { running.stop(); },
        [&] { owner->stopRoutines(); },
        [&] { destroy(owner); },
        [&] { destroy(owner->object()); },
        [&] { owner->object().setActive(false), owner->object().setActive(true); },
    };
    for (const auto& ending : kEndings) {
        int steps = 0;
        owner = Object::create("owner").add<Component>();
        running = owner->startRoutine(count(steps, ending));
        // startRoutine runs the body up to its first wait at once, so one step is counted before
        // any frame.
        EXPECT_EQ(steps, 1);
        runFrames(4);
        // The ending runs inside step two. Had the routine survived it, four frames would have
        // counted further.
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(running.running());
        // A handle stays assigned after its routine ends, which tells it apart from one never
        // given a routine.
        EXPECT_TRUE(running.assigned());
    }
}

Routine failLater() {
    co_await seconds(1);
    throw std::runtime_error("inner");
}

Routine catchInner(float& caught_at) {
    try {
        co_await failLater();
    } catch (const std::runtime_error&) {
        caught_at = timing::realNow();
    }
}

TEST_F(Lifecycles, WaitsFollowTheTimeScaleAndANestedErrorReachesTheCaller) {
    float caught_at = 0;
    timing::setScale(0.5f);
    Object::create("owner").add<Component>().startRoutine(catchInner(caught_at));
    runSeconds(3);
    // One second of game time at half scale takes two real seconds; running three leaves room to
    // spare.
    EXPECT_NEAR(caught_at, 2, 1e-3);
}

TEST_F(Lifecycles, HandlersMayComeAndGoDuringACall) {
    Event<int> event;
    std::vector<int> heard;
    Object& once = Object::create("once");
    Object& gone = Object::create("gone");
    event.add(&once, [&](int value) {
        // The handler goes on using its captures after removing itself, so the event must keep it
        // alive until it returns.
        event.remove(&once);
        event.add([&](int later) { heard.push_back(later + 10); });
        heard.push_back(value);
    });
    event.add(&gone, [&](int value) { heard.push_back(-value); });

    event(1);
    destroy(gone);
    runFrames();
    event(2);
    // The handler added during event(1) is first called by event(2), giving 2 + 10 = 12. By then
    // "once" is removed and "gone" is destroyed.
    EXPECT_THAT(heard, ElementsAre(1, -1, 12));
}

TEST_F(Lifecycles, ReparentingKeepsTheWorldPoseAndChildrenFollowTheirParent) {
    Object& parent = Object::create("parent");
    parent.setPosition({10, 0, 0});
    parent.setEuler({0, 90, 0});
    Object& child = Object::create("child");
    child.setPosition({12, 1, 0});
    child.setParent(parent);
    // The world offset (2, 1, 0) becomes (0, 1, 2) locally, as the parent's 90 degree turn points
    // its z axis along world x.
    EXPECT_LT(glm::distance(child.localPosition(), {0, 1, 2}), 1e-5);

    parent.setEuler({0, 0, 0});
    EXPECT_LT(glm::distance(child.position(), {10, 1, 2}), 1e-5);
    // A parent placed under its own child would close a loop, so this is refused.
    EXPECT_THROW(parent.setParent(child), std::logic_error);
}

}  // namespace
}  // namespace velmora
