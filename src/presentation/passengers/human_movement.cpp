/*
 * Puts one passenger at its `point` and, when asked, walks it to the nearest shared target in two
 * legs, first to a spot beside the target and then to the target itself, where it is hidden.
 * `PeopleManager` adds the component, sets `point` and fills the target lists before it starts a
 * walk. `Start` has to run before the walk, since it fetches the animator that `play` writes to.
 */
#include "presentation/passengers/human_movement.h"

#include "platform/base/random.h"
#include "platform/graphics/motion/animator.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"

namespace velmora {
namespace {

constexpr int kIdle = 0;
constexpr int kWalk = 1;
constexpr float kAnimationSpeed = 1.5f;
constexpr float kTurnRate = 5;
constexpr float kArrived = 0.1f;
constexpr float kAtDoor = 0.2f;
constexpr float kLeastApproach = 0.41f;
constexpr float kMostApproach = 0.6f;

Vec3 level(Vec3 point) {
    return {point.x, 0, point.z};
}

}  // namespace

void HumanMovement::setTargets(Targets& targets, std::vector<Ref<Object>> objects) {
    targets.positions.clear();
    // Copies the positions now, in the order of the objects, so that one index serves both lists
    // and a door that moves off later does not shift the goal.
    for (const Ref<Object>& each : objects) targets.positions.push_back(each->position());
    targets.objects = std::move(objects);
}

bool HumanMovement::walking() const {
    return animator && animator->parameter == kWalk;
}

void HumanMovement::Start() {
    animator = object().component<Animator>();
    animator->speed = kAnimationSpeed;
    animator->setEnabled(true);
    isloaded = false;
    startRoutine(takePlace());
}

void HumanMovement::OnDestroy() {
    // Empty if the component goes before `Start` has run.
    if (!animator) return;
    animator->parameter = kIdle;
    animator->speed = 0;
}

Routine HumanMovement::takePlace() {
    co_await frames(2);
    while (!point) co_await nextFrame();
    object().setPosition(point->position());
    object().setRotation(point->rotation());
    co_await nextFrame();
    // Skipped once a walk has begun, which would otherwise lose its walking clip.
    if (!isloaded) play(kIdle);
}

void HumanMovement::play(int clip) {
    if (animator->parameter != clip) animator->parameter = clip;
}

Routine HumanMovement::MoveTowardsDoor(bool entrain) {
    isloaded = true;
    const Targets& candidates = entrain ? possibleTargets : possibleTargets2;
    if (candidates.positions.empty()) co_return;
    const Vec3 here = object().position();
    const auto nearest = std::ranges::min_element(candidates.positions, {}, [&](Vec3 place) {
        return glm::distance(level(place), level(here));
    });
    const std::size_t index = static_cast<std::size_t>(nearest - candidates.positions.begin());
    target = candidates.objects.at(index);
    // A copy, because the shared lists can be replaced while this passenger is still walking.
    const Vec3 goal = *nearest;
    // A door is approached square on from the platform, and a place from the side.
    Vec3 across = entrain ? level(here - goal) - level(target->forward()) *
                                                     glm::dot(level(here - goal), target->forward())
                          : target->right();
    // Zero when the passenger stands exactly in line with the door's forward axis; normalising
    // that would give no valid direction. The first leg then leads straight to the goal.
    across = glm::length(level(across)) > 0 ? glm::normalize(level(across)) : Vec3(0);
    // With a sideways direction the spot is at least 0.41 from the goal. The first leg ends within
    // 0.1 of it, so 0.31 or more remains, beyond the 0.2 that ends the second leg.
    targetPos = goal + across * random::range(kLeastApproach, kMostApproach);

    while (glm::distance(level(object().position()), level(targetPos)) > kArrived) {
        step();
        co_await nextFrame();
    }
    targetPos = goal;
    while (glm::distance(level(object().position()), level(targetPos)) > kAtDoor) {
        step();
        co_await nextFrame();
    }
    play(kIdle);
    object().setActive(false);
}

void HumanMovement::step() {
    const float delta = timing::delta();
    const Vec3 position = object().position();
    // Keeps the walk level, so the height of a door or place never lifts the passenger.
    targetPos.y = position.y;
    const Vec3 way = targetPos - position;
    if (glm::length(way) > 0) {
        const Quat facing = lookRotation(glm::normalize(way));
        object().setRotation(
            glm::slerp(object().rotation(), facing, std::min(kTurnRate * delta, 1.0f)));
        // The share is capped at 1 so that a long frame ends on the target and not past it.
        object().setPosition(position + way * std::min(speed * delta / glm::length(way), 1.0f));
    }
    play(kWalk);
}

}  // namespace velmora
