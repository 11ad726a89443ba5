#pragma once

#include "content/stock/shapes/hull.h"
#include "content/stock/shapes/marks.h"
#include "content/stock/shapes/running_gear.h"
#include "network/network_types.h"

namespace velmora {

/// One kind of car of a passenger set. All have the same plan: a vestibule at each end, a washroom
/// behind the saloon, and a window to each of the saloon's bays.
struct Coach {
    enum class Doors { Sliding, SlidingWithSteps, Hinged };

    static constexpr float kLength = 12;
    static constexpr float kBodyEnd = kLength / 2 - stock::kBufferReach;
    static constexpr int kBays = 8;
    static constexpr float kBayLength = 1.06f;
    static constexpr float kSaloonEnd = kBays * kBayLength / 2;
    static constexpr float kVestibuleStart = 5;
    static constexpr float kDoorAt = 5.34f;
    static constexpr float kDoorHalfWidth = 0.22f;
    static constexpr float kDoorHead = 1.58f;
    /// In a restaurant car the bar takes the place of the bays from this one on.
    static constexpr int kFirstBarBay = 5;

    Description set;
    Description car;
    CoachModel kind;
    RunningGear gear;
    Hull hull;
    Doors doors;
    Color door_color;

    /// `car` is one of the "cars" of the file `set`.
    static Coach read(const Description& set, const Description& car);

    static float bayMiddle(int bay) { return (bay + 0.5f) * kBayLength - kSaloonEnd; }
    static Stencil doorway(float z, Stencil::View view = Stencil::View::Sides);
    static Stencil doorWindow(float z, Stencil::View view = Stencil::View::Sides);
    /// Those of the saloon, the washroom and the luggage bay.
    std::vector<Stencil> windows() const;

    /// All that does not move, seen from outside.
    MeshBuilder body(Detail detail) const;
    /// A door of the left side whose middle is at z = 0.
    MeshBuilder doorLeaf() const;
};

}  // namespace velmora
