#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "content/routes/land/corridor.h"

namespace velmora {

/// The height above the rails of the ground over a tunnel's portal, and of a road over the line.
inline constexpr float kPortalHeight = 5.4f;
inline constexpr float kOverbridgeHeight = 4.5f;

/// What the land is like at one point.
struct LandSample {
    float height = 0;
    Bearing bearing;
    /// The distance to the nearest water, negative in it, and the level of that water.
    float shore = 0;
    float water_level = 0;
    /// The share of the land around that is wooded.
    float woods = 0;
    /// Above the line nearby.
    float altitude = 0;
};

/// The shape of a route's country as a function of place: hills that leave the line its valley,
/// waters, and the cuttings and embankments that the line needs.
class Landform {
public:
    Landform(const TrackPlan& plan, const Corridor& corridor);

    LandSample at(Vec2 point) const;

private:
    /// The line's height and its leg's character at one place, from which the land between blends.
    struct Region {
        Vec2 center{0};
        float height = 0;
        float relief = 0;
        float woods = 0;
        float shore = 0;
    };

    /// An oval of ground that is drawn towards a height.
    struct Mound {
        /// Its middle, at that height.
        Pose pose;
        /// Across and along: the level part, and the slope around it.
        Vec2 top;
        Vec2 skirt;
        /// It only ever raises the ground.
        bool raises = false;

        float weightAt(Vec2 point) const;
    };

    struct Water {
        float level;
        /// How far from the shore the land is shaped by it.
        float valley;
        std::function<float(Vec2 point, const Bearing& bearing, const Region& region)>
            shore_distance;
    };

    void addRegions(const LegPlan& leg);
    void addFeature(const LegPlan& leg, const FeatureDescription& feature);
    void addStream(const Pose& crossing, float depth, float width, float valley);
    void addLake(const LegPlan& leg, const FeatureDescription& feature);
    void addSea();

    Region regionAt(Vec2 point) const;
    float hillsAt(Vec2 point, const Bearing& bearing, const Region& region) const;
    void carveWaters(Vec2 point, const Region& region, LandSample& sample) const;
    float withEarthworks(float height, const Bearing& bearing) const;

    const TrackPlan& plan;
    const Corridor& corridor;
    std::uint64_t seed;
    std::vector<Region> regions;
    std::vector<Mound> mounds;
    /// Where the coast is pushed out to sea.
    std::vector<Mound> headlands;
    std::vector<Water> waters;
    std::optional<float> sea_level;
};

}  // namespace velmora
