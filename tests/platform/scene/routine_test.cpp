/*
 * Checks when routines resume, in which order, and when their memory is released. Each note
 * carries the number of the frame it was made in, so a single list proves both order and timing.
 * Routines that come due together resume in the order they were started, and one test relies on
 * this to end a routine just before its own turn.
 */
#include <fmt/format.h>

#include "platform/scene/object.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Routines = test::EngineTest;

std::vector<std::string> heard;

void hear(const std::string& what) {
    heard.push_back(fmt::format("{}@{}", what, timing::frame()));
}

// Name and waits are taken by value, since the routine still reads them long after the caller's
// copies may be gone.
Routine noteAfter(std::string name, std::vector<Wait> waits) {
    for (const Wait wait : waits) co_await wait;
    hear(name);
}

TEST_F(Routines, ThoseDueInOneFrameResumeInTheOrderOfStartingWhateverTheyWaitFor) {
    // At 60 frames a second all of these come due in the sixth frame; the last is the earliest
    // by the clock.
    const std::pair<std::string, std::vector<Wait>> kStarted[] = {
        {"a", {seconds(0.1f)}},
        {"b", std::vector<Wait>(6, nextFrame())},
        {"c", {seconds(0.05f), seconds(0.05f)}},
        {"d", {seconds(0.1f)}},
        {"e", {seconds(0.05f), nextFrame(), nextFrame(), nextFrame()}},
        {"f", {seconds(0.0999f)}},
    };
    Component& owner = Object::create("owner").add<Component>();
    for (const auto& [name, waits] : kStarted) owner.startRoutine(noteAfter(name, waits));
    // Notes are compared relative to this frame. For "c", 0.05 s is three frames, twice over; for
    // "f", 0.0999 s is 5.994 frames, so it too resumes in the sixth.
    const std::uint64_t start = timing::frame();
    runFrames(7);

    const auto sixth = [start](const char* name) { return fmt::format("{}@{}", name, start + 6); };
    EXPECT_THAT(
        heard, ElementsAre(sixth("a"), sixth("b"), sixth("c"), sixth("d"), sixth("e"), sixth("f")));
}

/// Records the freeing of the routine's frame.
struct Farewell {
    ~Farewell() { hear("victim freed"); }
};

Routine victim(Wait wait) {
    // The loop never ends, so this local is destroyed only when the routine's frame is freed.
    const Farewell farewell;
    for (;;) {
        co_await wait;
        hear("victim resumed");
    }
}

Routine endAfter(float delay, std::function<void()> ending) {
    co_await seconds(delay);
    ending();
    // Noted after the ending has run, so whatever the victim notes behind it happened after it was
    // ended.
    hear("ended");
}

TEST_F(Routines, AnEndedRoutineNeverResumesAndIsFreedAtTheEndOfThatFrame) {
    RoutineHandle running;
    Ref<Component> owner;
    // A destruction waits for its phase of the frame, so the routine may still resume before it.
    const std::pair<std::function<void()>, bool> kEndings[] = {
        {[&] { running.stop(); }, true},
        {[&] { owner->stopRoutines(); }, true},
        {[&] { owner->object().setActive(false), owner->object().setActive(true); }, true},
        {[&] { destroy(owner); }, false},
        {[&] { destroy(owner->object()); }, false},
    };
    // The second is due in the very frame of its ending, just after the routine that ends it.
    const Wait kWaits[] = {nextFrame(), seconds(0.5f), seconds(2), endOfFrame()};
    for (const auto& [ending, at_once] : kEndings) {
        for (const Wait wait : kWaits) {
            heard.clear();
            // Started before the victim, so in a frame where both are due the ending comes first.
            Object::create("killer").add<Component>().startRoutine(endAfter(0.5f, ending));
            owner = Object::create("owner").add<Component>();
            running = owner->startRoutine(victim(wait));
            runSeconds(1);

            const auto end = std::ranges::find_if(
                heard, [](const std::string& one) { return one.starts_with("ended@"); });
            ASSERT_NE(end, heard.end());
            // Keeps the "@" and the frame number, to be matched against the victim's notes.
            const std::string frame = end->substr(end->find('@'));
            std::vector<std::string> after(end + 1, heard.end());
            // With a deferred destruction, a resume in the same frame is allowed and dropped here.
            // One in a later frame has another number, stays in the list and fails the test.
            if (!at_once) std::erase(after, "victim resumed" + frame);
            EXPECT_THAT(after, ElementsAre("victim freed" + frame));
            EXPECT_FALSE(running.running());
        }
    }
}

Routine startOthers(Ref<Component> owner) {
    co_await nextFrame();
    hear("parent");
    // Zero seconds are over at once, yet the routine waits for the next frame: those started while
    // others resume do not join that round. The end-of-frame phase is still to come, so the third
    // one finishes in this frame.
    owner->startRoutine(noteAfter("no time", {seconds(0)}));
    owner->startRoutine(noteAfter("next frame", {nextFrame()}));
    owner->startRoutine(noteAfter("end of frame", {endOfFrame()}));
}

TEST_F(Routines, OnesStartedWhileOthersResumeWaitAFrameButMayEndThisOne) {
    Component& owner = Object::create("owner").add<Component>();
    owner.startRoutine(startOthers(owner));
    const std::uint64_t start = timing::frame();
    runFrames(3);

    const auto at = [start](const char* name, int frame) {
        return fmt::format("{}@{}", name, start + frame);
    };
    EXPECT_THAT(heard, ElementsAre(at("parent", 1), at("end of frame", 1), at("no time", 2),
                                   at("next frame", 2)));
}

}  // namespace
}  // namespace velmora
