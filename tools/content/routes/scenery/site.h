#pragma once

#include <optional>

#include "content/kit/lettering.h"
#include "content/kit/noise.h"
#include "content/routes/land/terrain.h"
#include "content/routes/scenery/scenery.h"

namespace velmora {

/// A route while it is being dressed: its land, what stands on it so far, and which ground is
/// taken.
class Site {
public:
    explicit Site(const TrackPlan& plan);

    /// Dice that depend on nothing but the route and the purpose.
    Dice diceFor(std::string_view purpose) const { return Dice(hashText(purpose, seed)); }

    float groundAt(Vec2 place) const;
    /// The ground there if it is dry, unclaimed and no railway land within `radius`.
    std::optional<Terrain::Point> freeGround(Vec2 place, float radius) const;
    void claim(Vec2 center, float radius);
    /// Whether no track's middle comes within `distance` of the place.
    bool clearOfTracks(Vec2 place, float distance) const;

    /// Adds parts that were modelled along a straight line, z being the chainage, to that line.
    void addAlongLine(Parts parts, int line);

    const TrackPlan& plan;
    const std::uint64_t seed;
    const Corridor corridor;
    const Landform landform;
    const Parcels parcels;
    const Terrain terrain;
    Scenery scenery;
    Lettering lettering{{1024, 512}};

private:
    struct Circle {
        Vec2 center;
        float radius;
    };

    GroundGrid<Circle> claims{8};
    GroundGrid<Vec2> track_points{4};
};

/// The placement of a model that stands at the pose and faces its way.
Mat4 placedAt(const Pose& pose);

}  // namespace velmora
