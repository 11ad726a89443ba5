/*
 * Collects a route's geometry in square tiles and writes it out as one block per station and
 * detail level. The add and plant calls sort triangles and prop copies by kind, detail and cell;
 * lamps and rotors stay in plain lists. write then gives each tile, lamp and rotor to the station
 * nearest to it, so it has to follow all additions. Prop meshes are shared by the whole route,
 * while layer meshes go into a file beside their block.
 */
#include "content/routes/scenery/scenery.h"

#include <fmt/format.h>

#include "content/kit/bundle.h"
#include "content/kit/template_node.h"
#include "content/routes/land/ground_grid.h"
#include "content/routes/scenery/layer_styles.h"

namespace velmora {

namespace {

// Used both to sort plantings into tiles and to find the tiles' centres again; the two must agree.
constexpr float kPropTile = 112;
constexpr float kRotorPeriod = 6;

Scenery::Tile tileAt(int kind, int detail, Vec3 point, float size) {
    // Floor, not truncation, so that cells on both sides of zero stay apart: with size 112, -5
    // falls in cell -1 and 5 in cell 0.
    const glm::ivec2 cell(glm::floor(fromAbove(point) / size));
    return {kind, detail, cell.x, cell.y};
}

Vec2 centerOf(const Scenery::Tile& tile, float size) {
    // Undoes tileAt up to the middle of the cell: cell 2 of size 112 gives 280.
    return (Vec2(tile.x, tile.z) + 0.5f) * size;
}

// Names the mesh in the file and in the references to it, so both sides must get it from here.
std::string propMeshName(const PropModel& model, std::size_t level) {
    return fmt::format("{} {}", model.name, level);
}

NamedMeshes propMeshes(const std::vector<PropModel>& models) {
    NamedMeshes meshes;
    for (const PropModel& model : models) {
        for (std::size_t level = 0; level < model.levels.size(); ++level) {
            // Empty levels are left out of the file; propRenderer writes null for them rather than
            // a reference to nothing.
            if (!model.levels[level].mesh.empty())
                meshes[propMeshName(model, level)] = model.levels[level].mesh;
        }
    }
    return meshes;
}

JsonFields propRenderer(const RouteDescription& route, const PropModel& model) {
    const auto mesh = [&](std::size_t level) -> JsonValue {
        if (model.levels[level].mesh.empty()) return nullptr;
        return fmt::format("{}props.glb#{}", route.folder(), propMeshName(model, level));
    };
    JsonList levels;
    // Level 0 is the renderer's own mesh, so the list starts at 1. A model therefore needs at
    // least one level.
    for (std::size_t level = 1; level < model.levels.size(); ++level) {
        levels.emplace_back(JsonFields{{"from", model.levels[level].from}, {"mesh", mesh(level)}});
    }
    return {{"mesh", mesh(0)},
            {"levels", levels},
            {"casts_shadow", model.casts_shadow},
            {"material", JsonFields{{"snow", 0.6f}}}};
}

/// Rounded, which keeps the long lists short.
JsonValue instanceOf(const Planting& planting) {
    // Two decimals: 12.3456 becomes 12.35. The heading is rounded to a whole number instead.
    const auto rounded = [](Vec3 value) { return glm::round(value * 100.0f) / 100.0f; };
    return JsonList{rounded(planting.position), Vec3(0, std::round(planting.heading), 0),
                    rounded(Vec3(planting.scale)), rounded(planting.tint.rgb())};
}

}  // namespace

// The standard props come first because the fixed values of Prop are used as indices into this
// list.
Scenery::Scenery(const TrackPlan& plan) : plan(plan), models(standardProps()) {}

Prop Scenery::define(PropModel model) {
    // The index is added to the name, so two props defined under the same name still get different
    // meshes.
    model.name += std::to_string(models.size());
    // This can move the stored models, so a reference from model() must not be kept across a call
    // to define.
    models.push_back(std::move(model));
    return static_cast<Prop>(models.size() - 1);
}

void Scenery::add(Layer layer, const MeshBuilder& mesh) {
    const LayerStyle& style = styleOf(layer);
    const auto& corners = mesh.vertices();
    // Three vertices in a row make one triangle.
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        // A triangle goes whole to the tile that holds its centre. It may stick out over the edge,
        // but it is neither cut nor stored twice.
        const Vec3 center =
            (corners[i].position + corners[i + 1].position + corners[i + 2].position) / 3.0f;
        mesh_tiles[tileAt(static_cast<int>(layer), style.detail, center, style.tile)].triangle(
            corners[i], corners[i + 1], corners[i + 2]);
    }
}

void Scenery::add(const Parts& parts) {
    for (std::size_t layer = 0; layer < kLayerCount; ++layer)
        add(static_cast<Layer>(layer), parts[static_cast<Layer>(layer)]);
    lamps.insert(lamps.end(), parts.lamps.begin(), parts.lamps.end());
}

void Scenery::add(const Parts& parts, const Mat4& placement) {
    // Works on a copy moved into world coordinates, which the overload without a placement
    // expects.
    Parts moved;
    moved.append(parts, placement);
    add(moved);
}

void Scenery::plant(Prop prop, const Planting& planting) {
    prop_tiles[tileAt(static_cast<int>(prop), planting.detail, planting.position, kPropTile)]
        .push_back(planting);
}

int Scenery::stationNearest(Vec2 point) const {
    // Measured on the ground plan, without height. If two stations are equally near, the earlier
    // one wins.
    const auto nearest =
        std::ranges::min_element(plan.stations, {}, [&](const StationPlan& station) {
            return glm::distance(point, fromAbove(plan.poseOf(station).position));
        });
    return static_cast<int>(nearest - plan.stations.begin());
}

std::vector<std::vector<std::string>> Scenery::write(Bundle& bundle) const {
    bundle.addMeshes(plan.route.folder() + "props", propMeshes(models));
    std::vector<std::vector<std::string>> blocks(plan.stations.size());
    for (int station = 0; station < std::ssize(blocks); ++station) {
        // Pushed in rising order, so that the index within a station's list is the detail level.
        for (int detail = 0; detail < kDetailLevels; ++detail)
            blocks[station].push_back(writeBlock(bundle, station, detail));
    }
    return blocks;
}

std::string Scenery::writeBlock(Bundle& bundle, int station, int detail) const {
    const StationDescription& description = plan.stations[station].description;
    const std::string path = blockPath(plan.route, description.id, detail);
    TemplateNode block(fmt::format("{} detail {}", description.name, detail));
    const NamedMeshes tiles = addTiles(block, path, station, detail);
    // A block without tiles gets no mesh file, but its template is still written, so every station
    // has a reference for each level.
    if (!tiles.empty()) bundle.addMeshes(path, tiles);
    addProps(block, station, detail);
    // Lamps and rotors carry no detail level; writing them at level 0 alone puts each into a
    // single template.
    if (detail == 0) addLampsAndRotors(block, station);
    return bundle.addTemplate(path, block);
}

NamedMeshes Scenery::addTiles(TemplateNode& block, const std::string& path, int station,
                              int detail) const {
    NamedMeshes meshes;
    for (const auto& [tile, mesh] : mesh_tiles) {
        const LayerStyle& style = styleOf(static_cast<Layer>(tile.kind));
        // The tile's centre decides for the whole tile, even where it reaches towards another
        // station. The size must be the one the layer was sorted with.
        if (tile.detail != detail || mesh.empty() ||
            stationNearest(centerOf(tile, style.tile)) != station)
            continue;
        // Serves as mesh name, node name and the end of the mesh reference. Two layers with the
        // same style name and detail would overwrite each other's mesh in a shared cell.
        const auto name = fmt::format("{} {} {}", style.name, tile.x, tile.z);
        meshes[name] = mesh;
        // A copy, because the route's texture is added to it and the style is shared.
        JsonFields material = style.material;
        if (!style.texture.empty())
            material.emplace_back("texture", plan.route.folder() + style.texture + ".png");
        JsonFields renderer{{"mesh", fmt::format("{}.glb#{}", path, name)},
                            {"material", material},
                            {"casts_shadow", style.casts_shadow}};
        // The added level has no mesh, so the tile is no longer drawn from that distance on. A
        // range of 0 sets no such limit.
        if (style.range > 0)
            renderer.emplace_back("levels", JsonList{JsonFields{{"from", style.range}}});
        block.addChild(name).add("MeshRenderer", renderer);
    }
    return meshes;
}

void Scenery::addProps(TemplateNode& block, int station, int detail) const {
    for (const auto& [tile, plantings] : prop_tiles) {
        if (tile.detail != detail || stationNearest(centerOf(tile, kPropTile)) != station) continue;
        const auto prop = static_cast<Prop>(tile.kind);
        JsonList instances;
        std::ranges::transform(plantings, std::back_inserter(instances), instanceOf);
        JsonFields renderer = propRenderer(plan.route, model(prop));
        // One renderer draws all copies in the tile, which share their mesh levels and material.
        renderer.emplace_back("instances", instances);
        block.addChild(fmt::format("{} {} {}", model(prop).name, tile.x, tile.z))
            .add("MeshRenderer", renderer);
    }
}

void Scenery::addLampsAndRotors(TemplateNode& block, int station) const {
    std::vector<Vec3> own_lamps;
    // Chosen by the lamp's own position, not by a tile, so a lamp can belong to another block than
    // the mesh around it.
    std::ranges::copy_if(lamps, std::back_inserter(own_lamps),
                         [&](Vec3 lamp) { return stationNearest(fromAbove(lamp)) == station; });
    block.addChild("Lamps").add("Lamps", {{"positions", own_lamps}});

    for (const Pose& hub : rotors) {
        if (stationNearest(fromAbove(hub.position)) != station) continue;
        // Each at its own pace, so that they never stand in step.
        const float period = kRotorPeriod + glm::fract(hub.position.x);
        // Two keys, each a time followed by three angles: one full turn about z. Start and end
        // look the same, so the loop shows no jump. A hub at x = 12.25 turns once in 6.25.
        const JsonFields turn{{"rotation", std::array{Vec4(0), Vec4(period, 0, 0, -360)}}};
        const JsonFields clip{{"length", period}, {"loop", true}, {"tracks", JsonList{turn}}};
        block.addChild("Wind turbine")
            .place(hub.position, angleAxis(hub.heading, kUp))
            .addChild("Rotor")
            .add("MeshRenderer", propRenderer(plan.route, model(Prop::rotor)))
            .add("Animation", {{"clips", JsonFields{{"turn", clip}}}, {"autoplay", "turn"}});
    }
}

// Takes the station's id from its description, not its index in the plan. The path has no
// extension; addTiles adds the one for meshes.
std::string blockPath(const RouteDescription& route, int station_id, int detail) {
    return fmt::format("{}blocks/{}-{}", route.folder(), station_id, detail);
}

}  // namespace velmora
