#pragma once

#include <functional>
#include <optional>
#include <string>

#include "network/network_types.h"
#include "pilot/player.h"

namespace velmora::pilot {

enum class Temper { careful, red_runner, overshooter, buffer_crasher, quitter };

/// Drives a trip by what the display says, with the levers and the door button.
class Driver {
public:
    Driver(Player& person, Temper nature) : player(person), temper(nature) {}

    /// Called at each look, with the hand off the levers if it asks for that by `letGo`.
    std::function<void()> on_look;

    /// From the loading panel until the drive scene is left. False when the trip got stuck.
    bool driveTrip() {
        return driveUntil([] { return false; });
    }
    /// The same, but it hands over as soon as `done` says so, with the levers as they stand.
    bool driveUntil(const std::function<bool()>& done);
    void letGo();

    /// How many times the drive scene was opened again for another route.
    int routeChanges() const { return route_changes; }

private:
    /// What the driver knows of the line. Speeds are km/h and distances track units.
    struct View {
        float speed = 0;
        float limit = 0;
        std::optional<float> next_limit;
        float next_limit_distance = 0;
        std::optional<float> station_distance;
        std::optional<SignalState> aspect;
        float signal_distance = 0;
    };

    void look();
    bool dismissHint();
    bool workDoors();
    void readDisplay();
    void readSignal();
    float wantedSpeed() const;
    void workLevers();
    void moveLever(const std::string& lever, float now, float wanted);

    Player& player;
    Temper temper;
    View view;
    int route_changes = 0;
    float last_progress = 0;

    /// The lever in the hand, and where its handle would be at 0.
    std::string held;
    Vec2 held_zero{0};
};

}  // namespace velmora::pilot
