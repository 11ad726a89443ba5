#pragma once

#include "network/network_types.h"
#include "platform/base/fields.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace velmora {

class CityClass;

/// The filter of the station lists.
enum class Countries { AllCountries, London };

/// One directed edge of the station graph. An edge into a junction holds the whole leg.
struct CityConnectionData {
    Ref<CityClass> Cities;
    float timer = 0;  ///< timetable minutes
    float distance = 0;
    VELMORA_FIELDS(CityConnectionData, Cities, timer, distance);
};

/// A station one leg away, and the way the train is running when it gets there.
struct Neighbour {
    Ref<CityClass> city;
    Direction arrival = Direction::forward;
    float minutes = 0;
};

/// A node of the station graph: a station, named after its object, or a junction. It lives with
/// the catalogue.
class CityClass : public Component {
public:
    static constexpr int kJunction = -1;

    int stationid = 0;
    int permitId = 0;
    /// At a station, the routes that it lies on. At a junction, the id of each arm: a train keeps
    /// its direction between arms whose ids differ and swaps it between arms that share one.
    std::vector<int> route_id;
    /// A station uses the first of each. A junction lists all its arms in both.
    std::vector<CityConnectionData> previous_cities;
    std::vector<CityConnectionData> next_cities;
    bool isAISpawn = true;
    Countries countries = Countries::AllCountries;
    Sprite cityThumbImage;
    VELMORA_FIELDS(CityClass, stationid, permitId, route_id, previous_cities, next_cities,
                   isAISpawn, countries, cityThumbImage);

    /// Set by the menus: one of its routes is on the device, and its permit is owned.
    bool isAvailable = false;
    bool isPermit = false;

    bool isJunction() const { return stationid == kJunction; }
    bool liesOn(int route) const;
    const std::vector<CityConnectionData>& connections(Direction leaving) const;
    /// The stations reached next by leaving this one in that direction: none at the end of a
    /// line, and several beyond a junction.
    std::vector<Neighbour> neighbours(Direction leaving) const;
};

/// The stations of one path or line, in order.
struct RouteInfoMenu {
    std::vector<Ref<CityClass>> cities;
};

}  // namespace velmora
