#pragma once

#include <array>
#include <cstddef>

#include "presentation/cameras/angle_class.h"

namespace velmora::pilot {

class Player;

/// Presses through the camera bar, a button at each step: the station's views while the train
/// stands at its first platform, then every angle of every category, car by car outside. One
/// lives for one drive of the tour.
class CameraWalk {
public:
    /// Set once every category has had its turn.
    bool done = false;

    /// `standing`: the train stands at its first platform.
    void step(Player& player, bool standing);

private:
    static constexpr std::array kOrder{CameraCategory::Driver, CameraCategory::Passenger,
                                       CameraCategory::Exterior, CameraCategory::Environment};

    /// The bar slides aside when the left edge is left alone; a touch there brings it back.
    static void revealBar(Player& player);
    static std::size_t cars();
    /// False when every button has had its turn.
    bool pressAngle(Player& player);
    void nextCategory();

    std::size_t category = 0;
    int presses = 0;
    int angle = 0;
    int car = 0;
    bool station_done = false;
};

}  // namespace velmora::pilot
