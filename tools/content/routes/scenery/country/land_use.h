#pragma once

#include <vector>

#include "content/routes/scenery/site.h"

namespace velmora {

enum class Cover {
    meadow,
    pasture,
    wheat,
    rapeseed,
    ploughed,
    greens,
    wood,
    gardens,
    city,
    verge,
    rock
};

/// A settlement: an oval around a station, or a hamlet beside the line.
struct Town {
    Pose pose;
    /// Across and along the line.
    Vec2 radii;
    Settlement settlement;

    /// 1 in the middle, 0 at the edge, and below that outside.
    float densityAt(Vec2 place) const;
};

/// What the land is used for: where the towns are, and what grows on each parcel.
class LandUse {
public:
    explicit LandUse(const Site& site);

    const std::vector<Town>& towns() const { return all_towns; }
    Cover coverOf(const Parcel& parcel) const;
    /// The parcel's cover, unless the railway, a shore, a slope or a town has taken the place.
    Cover coverAt(const Terrain::Point& ground) const;

private:
    bool isBare(const Terrain::Point& ground) const;
    bool isWooded(Vec2 place, float woods) const;
    Cover chooseCover(const Parcel& parcel) const;

    const Site& site;
    std::vector<Town> all_towns;
    std::map<std::pair<int, int>, Cover> covers;
};

bool isTilled(Cover cover);

}  // namespace velmora
