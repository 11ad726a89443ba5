/*
 * Models the buildings that towns copy, and defines each as a prop. The constructor makes the same
 * numbers of each kind whatever towns the route has, and sorts them into cottages, terraces,
 * blocks and towers. define turns the parts of a building into levels of detail.
 */
#include "content/routes/scenery/country/town_houses.h"

#include "content/routes/scenery/models/buildings.h"

namespace velmora {

namespace {

constexpr float kFramesRange = 36;
constexpr float kFacadesRange = 100;

constexpr int kCottages = 8;
constexpr int kTerraces = 4;
constexpr int kBlocks = 5;
constexpr int kTowers = 3;

/// Far away it is only its shell; nearer it gains its windows, and then their frames.
TownHouses::House define(Site& site, const Parts& parts, Vec2 size) {
    const MeshBuilder& shell = parts[Layer::solid];
    MeshBuilder windowed = shell;
    windowed.append(parts[Layer::facades]);
    MeshBuilder framed = windowed;
    framed.append(parts[Layer::trim]);

    // Levels run from near to far: shell, windows and trim from 0, no trim from 36, the bare shell
    // from 100. Without any trim the middle level would equal the first, so it is left out.
    PropModel model{"building", {{0, framed}}};
    if (!parts[Layer::trim].empty()) model.levels.push_back({kFramesRange, windowed});
    model.levels.push_back({kFacadesRange, shell});
    return {site.scenery.define(std::move(model)), size};
}

}  // namespace

TownHouses::TownHouses(Site& site) {
    Dice dice = site.diceFor("houses");
    const Landscape landscape = site.plan.route.landscape;
    for (int number = 0; number < kCottages + kTerraces; ++number) {
        HouseStyle style = localStyle(landscape, number, dice);
        if (number >= kCottages) {
            style.size = {dice.between(6.5f, 10.5f), 5.2f};
            style.storeys = 2 + number % 2;
        }
        (number < kCottages ? cottages : terraces)
            .push_back(define(site, house(style, dice), style.size));
    }
    for (int number = 0; number < kBlocks + kTowers; ++number) {
        const bool is_tower = number >= kBlocks;
        const Vec2 size{dice.between(10, is_tower ? 11 : 18), dice.between(7.5f, 8.6f)};
        // Blocks get 3, 4, 5, 6 and 3 storeys; towers get 11, 16 and 21.
        const int storeys = is_tower ? 11 + 5 * (number - kBlocks) : 3 + number % 4;
        (is_tower ? towers : blocks)
            .push_back(define(site, cityBlock(size, storeys, number, dice), size));
    }
}

}  // namespace velmora
