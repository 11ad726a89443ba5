#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace velmora {

class Animator;

/// Walks and animates one station passenger while the passenger is in use: it stands at its
/// place, or walks to the nearest door to board, or from its door to the nearest place.
class HumanMovement : public Component {
public:
    enum class Role { stays = 1, walks = 2 };

    /// Of the current stop, shared by all passengers: the doors that take them in, and the places
    /// that they walk to on alighting. Positions are those at the stop.
    struct Targets {
        std::vector<Ref<Object>> objects;
        std::vector<Vec3> positions;
    };
    static inline Targets possibleTargets;
    static inline Targets possibleTargets2;

    /// Units a second.
    float speed = 0.5f;
    Role type = Role::stays;
    /// Where it is put when it starts.
    Ref<Object> point;
    Ref<Object> target;
    Vec3 targetPos{0};
    bool isloaded = false;

    static void setTargets(Targets& targets, std::vector<Ref<Object>> objects);
    /// To a door, or from one to a place.
    Routine MoveTowardsDoor(bool entrain);
    bool walking() const;

private:
    void Start() override;
    void OnDestroy() override;
    Routine takePlace();
    void play(int clip);
    /// One frame's way towards `targetPos`.
    void step();

    Ref<Animator> animator;
};

}  // namespace velmora
