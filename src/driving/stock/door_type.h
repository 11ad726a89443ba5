#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace velmora {

enum class DoorState { open, close, active };

/// One door leaf or folding step of a car's model, which stands closed.
class DoorType : public Component {
public:
    enum class Side { left, right };
    enum class Position { front, back };
    enum class Category { door, step };
    enum class DoorRotation { ClockWise, Anticlockwise };
    enum class DoorTypes { slide, rotation };

    /// As seen in the direction of travel: left is the car's +x.
    Side doorSide = Side::left;
    /// A sliding leaf moves along +z for `front` and -z for `back`.
    Position doorPosition = Position::front;
    /// A sliding door of the category `step` swings about its y axis.
    Category doorCategory = Category::door;
    /// A hinged door swings about its own z axis.
    DoorRotation BritishDoorEnum = DoorRotation::ClockWise;
    DoorTypes _doorTypes = DoorTypes::slide;
    VELMORA_FIELDS(DoorType, doorSide, doorPosition, doorCategory, BritishDoorEnum, _doorTypes);

    /// Moves it one frame's way towards open or closed, and says whether it has arrived.
    bool moveOneFrame(bool opening);

private:
    /// How far a kind of door travels, in units or degrees, and how fast.
    struct Stroke {
        float length;
        float speed;
    };

    void Awake() override;
    Stroke stroke() const;
    void pose();

    Vec3 closed_position{0};
    Quat closed_rotation = kNoRotation;
    float travel = 0;
};

}  // namespace velmora
