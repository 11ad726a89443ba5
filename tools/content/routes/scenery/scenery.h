#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "content/routes/plan/track_plan.h"
#include "content/routes/scenery/models/props.h"
#include "content/routes/scenery/parts.h"

namespace velmora {

class Bundle;
class TemplateNode;

inline constexpr int kDetailLevels = 3;

/// One copy of a prop.
struct Planting {
    Vec3 position{0};
    float heading = 0;
    float scale = 1;
    Color tint;
    /// The lowest detail level that has it.
    int detail = 0;
};

/// Everything that is seen along a route, in world coordinates, sorted into tiles as it is added.
/// Each tile is streamed with the station nearest to it.
class Scenery {
public:
    /// A square of one layer, or of the copies of one prop at one detail level.
    struct Tile {
        int kind;
        int detail;
        int x;
        int z;
        auto operator<=>(const Tile&) const = default;
    };

    explicit Scenery(const TrackPlan& plan);

    void add(Layer layer, const MeshBuilder& mesh);
    void add(const Parts& parts);
    void add(const Parts& parts, const Mat4& placement);
    /// Adds a prop of this route's own to the standard ones.
    Prop define(PropModel model);
    const PropModel& model(Prop prop) const { return models.at(static_cast<std::size_t>(prop)); }
    void plant(Prop prop, const Planting& planting);
    /// A wind turbine's rotor, which turns.
    void addRotor(const Pose& hub) { rotors.push_back(hub); }

    const std::map<Tile, MeshBuilder>& meshes() const { return mesh_tiles; }
    const std::map<Tile, std::vector<Planting>>& props() const { return prop_tiles; }

    /// In `TrackPlan::stations`.
    int stationNearest(Vec2 point) const;

    /// Adds the meshes and templates to the bundle. Returns, for each of the plan's stations, the
    /// references to its block's templates, lowest detail first.
    std::vector<std::vector<std::string>> write(Bundle& bundle) const;

private:
    std::string writeBlock(Bundle& bundle, int station, int detail) const;
    NamedMeshes addTiles(TemplateNode& block, const std::string& path, int station,
                         int detail) const;
    void addProps(TemplateNode& block, int station, int detail) const;
    void addLampsAndRotors(TemplateNode& block, int station) const;

    const TrackPlan& plan;
    std::vector<PropModel> models;
    std::map<Tile, MeshBuilder> mesh_tiles;
    std::map<Tile, std::vector<Planting>> prop_tiles;
    std::vector<Vec3> lamps;
    std::vector<Pose> rotors;
};

/// The template of one detail level of a station's scenery.
std::string blockPath(const RouteDescription& route, int station_id, int detail);

}  // namespace velmora
