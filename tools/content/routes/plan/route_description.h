#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/frame/description.h"

namespace velmora {

enum class Landscape { lowland, coast, mountain };
enum class Settlement { village, town, city };

enum class FeatureKind {
    river,
    viaduct,
    tunnel,
    underpass,
    lake,
    village,
    farm,
    wind_farm,
    factory,
    castle,
    lighthouse,
};

/// Something that the line crosses or passes.
struct FeatureDescription {
    FeatureKind kind;
    /// Its middle, from the start of the leg.
    float at = 0;
    /// Its extent along the line.
    float length = 0;
    /// How far to the right of the line it lies; negative to the left.
    float beside = 0;
    /// A lower speed limit over it, in km/h.
    std::optional<int> limit;
};

/// The open line that leads to a station or a junction.
struct LegDescription {
    Description source;
    /// Between the middles of its stations, or from or to the apex of a junction.
    float length = 0;
    int limit = 0;
    /// Degrees to the right, one curve after the other.
    std::vector<float> bends;
    float climb = 0;
    /// The height of the hills beside the line.
    float relief = 0;
    /// The share of the land that is wooded.
    float woods = 0;
    /// On a coast, how far to the left of the line the sea begins.
    float shore = 0;
    std::vector<FeatureDescription> features;
};

struct StationDescription {
    Description source;
    std::string name;
    /// Two routes that have a station of the same id meet there.
    int id = 0;
    int platforms = 0;
    Settlement settlement;
    int limit = 0;
    /// Absent for the station that a route starts with.
    std::optional<LegDescription> leg;
};

/// A triangular junction at the end of a route's trunk.
struct JunctionDescription {
    std::string name;
    LegDescription leg;
    std::vector<StationDescription> left;
    std::vector<StationDescription> right;
};

/// A file of `content/routes/`, read and checked entry by entry.
struct RouteDescription {
    Description source;
    /// Names the route's package and its folder of resources.
    std::string key;
    /// Its place in the route map; the ids of all routes count up from 0.
    int id = 0;
    std::string name;
    bool built_in = false;
    Landscape landscape;
    std::vector<StationDescription> trunk;
    std::optional<JunctionDescription> junction;

    std::string folder() const { return "routes/" + key + "/"; }
    /// The route's template: a resource path, and its path inside the package.
    std::string templatePath() const { return folder() + key; }
    /// Where the package of a route that is not built in lies on the mirror.
    std::string serverLink() const { return "routes/" + key + ".zip"; }
};

RouteDescription readRoute(const Description& file);
/// Every route under `content_folder`, by id.
std::vector<RouteDescription> readRoutes(const std::filesystem::path& content_folder);

}  // namespace velmora
