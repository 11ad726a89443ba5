/*
 * Fills the towns with streets, a church, houses, lamps and parked cars. TownBuilder plans a grid
 * of crossings around the town's middle, keeps the streets that the ground bears, and lines both
 * sides with copies of the TownHouses models. Church and houses ask for free ground and then claim
 * it, so what is placed first wins. The country road past a station has to be claimed before
 * addTowns runs, or the town lays that street itself.
 */
#include "content/routes/scenery/country/country.h"
#include "content/routes/scenery/country/land_use.h"
#include "content/routes/scenery/country/roads.h"
#include "content/routes/scenery/country/town_houses.h"
#include "content/routes/scenery/models/buildings.h"

namespace velmora {

namespace {

/// Between streets that run with the line, and between those that run away from it.
constexpr Vec2 kStreetGrid{29, 46};
constexpr float kSetBack = 1.6f;
constexpr float kSteepestPlot = 0.93f;
/// Behind the rows within this distance of the line, the lowest detail leaves up to this share of
/// the houses out: from a train they are mostly hidden.
constexpr float kFrontRows = 40;
constexpr float kHiddenShare = 0.65f;
constexpr std::array kWeathering{Color{1, 1, 1}, Color{1, 0.95f, 0.88f},
                                 Color{0.92f, 0.93f, 0.96f}};

struct Street {
    Vec2 from;
    Vec2 to;
    /// The street past the station is the country road, which is there already.
    bool is_laid = false;
};

using Building = TownHouses::House;

Parts streetLamp() {
    constexpr float kHeight = 2.9f;
    constexpr Color kIron = Color::hex(0x4A525A);
    Parts parts;
    // The rod starts one unit below the ground, so that its foot stays buried on a slope.
    addRod(parts[Layer::solid], -kUp, kUp * kHeight, 0.06f, kIron);
    parts[Layer::trim].box(kUp * kHeight, {0.24f, 0.2f, 0.24f}, Color::hex(0xF4F0DC, 0));
    parts.lamps.push_back(kUp * kHeight);
    return parts;
}

// Holds references to its arguments, which must outlive it. A second build would add the streets
// again, as the list is not cleared.
class TownBuilder {
public:
    TownBuilder(Site& site, const Town& town, const TownHouses& houses, Dice& dice)
        : site(site), town(town), houses(houses), dice(dice) {}

    void build() {
        // Streets are planned before the church claims its ground, since consider drops a street
        // that is partly claimed. Roads are laid before the first house, so that no house takes
        // the ground of a street still to come.
        planStreets();
        addChurch();
        for (const Street& street : streets) {
            if (!street.is_laid) layRoad(site, {street.from, street.to});
        }
        for (const Street& street : streets) {
            // A call fills the right-hand side along its way, so the way back fills the other
            // side.
            lineWithBuildings(street.from, street.to);
            lineWithBuildings(street.to, street.from);
            furnish(street);
        }
    }

private:
    /// Rows count outwards from the line on each side.
    Vec2 crossing(float side, int row, int column) const {
        // Row 0 stays straight to match the country road at kStationStreet. Other rows outside a
        // city shift their crossings by up to 4.5 either way.
        const float crookedness = town.settlement == Settlement::city || row == 0 ? 0 : 9;
        // Seeded noise in place of dice gives the same crossing each time it is asked for, so
        // streets that share one meet exactly.
        const auto seed = static_cast<std::uint64_t>(std::abs(town.pose.position.z) + side + 1);
        const Vec2 shift(cellNoise(row, column, seed) - 0.5f,
                         cellNoise(row, column, seed + 5) - 0.5f);
        const Vec2 local =
            Vec2(side * (kStationStreet + kStreetGrid.x * row), kStreetGrid.y * (column + 0.5f)) +
            shift * crookedness;
        return fromAbove(town.pose.at(atHeight(local, 0)));
    }

    float distanceFromLine(Vec2 place) const {
        return std::abs(town.pose.localOf(atHeight(place, 0)).x);
    }

    void planStreets() {
        // Radii of 78 and 135 give 3 rows a side and columns from -3 to 2. A crossing offers one
        // street to the next column and one to the next row, so no street is offered twice.
        const glm::ivec2 count(glm::ceil(town.radii / kStreetGrid));
        for (const float side : {-1.0f, 1.0f}) {
            for (int row = 0; row < count.x; ++row) {
                for (int column = -count.y; column < count.y; ++column) {
                    consider(crossing(side, row, column), crossing(side, row, column + 1));
                    consider(crossing(side, row, column), crossing(side, row + 1, column));
                }
            }
        }
    }

    void consider(Vec2 from, Vec2 to) {
        constexpr int kChecks = 8;
        if (std::min(town.densityAt(from), town.densityAt(to)) < 0.02f) return;
        int claimed = 0;
        for (int check = 0; check <= kChecks; ++check) {
            const Vec2 place = lerp(from, to, static_cast<float>(check) / kChecks);
            if (!bearsRoad(site, place)) return;
            // The two ends are not counted, as a street may branch off a road that is claimed
            // there.
            if (check % kChecks != 0 && !site.freeGround(place, 1)) ++claimed;
        }
        // With all 7 inner places claimed, the street is taken to be a road that is there already,
        // and is kept but not laid again. With 1 to 6 claimed, something stands in the way and the
        // street is dropped.
        if (claimed == 0 || claimed == kChecks - 1) streets.push_back({from, to, claimed > 0});
    }

    void addChurch() {
        for (const float side : {dice.chance(0.5f) ? -1.0f : 1.0f, 1.0f}) {
            const Vec2 place = (crossing(side, 0, 0) + crossing(side, 1, 1)) / 2.0f;
            const auto ground = site.freeGround(place, 9);
            if (!ground || ground->normal.y < kSteepestPlot) continue;
            site.scenery.add(church(site.plan.route.landscape, dice),
                             placed(ground->position, town.pose.heading + 90));
            site.claim(place, 9);
            return;
        }
    }

    Building chooseBuilding(Vec2 place) {
        const float density = town.densityAt(place);
        // Drawn thresholds blur the border between kinds of house. A density of 0.2 gives cottages
        // everywhere; 0.95 gives blocks or towers in a city, and terraces in a settlement that is
        // neither city nor village.
        if (town.settlement == Settlement::city && density > dice.between(0.3f, 0.55f)) {
            return dice.pick(density > 0.5f && distanceFromLine(place) > kFrontRows &&
                                     dice.chance(0.16f)
                                 ? houses.towers
                                 : houses.blocks);
        }
        const bool is_urban =
            town.settlement != Settlement::village && density > dice.between(0.3f, 0.9f);
        return dice.pick(is_urban ? houses.terraces : houses.cottages);
    }

    /// On the right-hand side, going from one end to the other.
    void lineWithBuildings(Vec2 from, Vec2 to) {
        const Vec2 way = glm::normalize(to - from);
        const Vec2 right = rightOf(way);
        for (float run = kRoadWidth; run < glm::distance(from, to);) {
            const float density = town.densityAt(from + way * run);
            const Building building = chooseBuilding(from + way * run);
            const Vec2 center = from + way * (run + building.size.x / 2) +
                                right * (kRoadWidth / 2 + kSetBack + building.size.y / 2);
            if (!place(building, center, way)) {
                run += 3;
                continue;
            }
            const float sprawl = town.settlement == Settlement::village ? 17 : 14;
            // Gaps widen towards the edge of town: 1 at a density of 1, but 2.7 to 9.5 at 0.5 in a
            // village.
            run += building.size.x + 1 + dice.between(0.2f, 1) * sprawl * (1 - density);
        }
    }

    bool place(const Building& building, Vec2 center, Vec2 way) {
        const float radius = building.size.y / 2 + 0.4f;
        const Vec2 reach = way * (building.size.x - building.size.y) / 2.0f;
        // Three circles stand in for the oblong: a house 10 by 8 gets centres at -1, 0 and 1 with
        // radius 4.4. All are tested before the first is claimed, or the house would block itself.
        const std::array footprint{center - reach, center, center + reach};
        const auto bears = [&](Vec2 point) {
            const auto ground = site.freeGround(point, radius);
            return ground && ground->normal.y > kSteepestPlot &&
                   ground->land.bearing.outside > radius + 2;
        };
        if (!std::ranges::all_of(footprint, bears)) return false;
        const float height = std::max(site.groundAt(footprint[0]), site.groundAt(footprint[2]));
        // At 50 from the line this is 0.5, which makes a chance of 0.325 for the lower detail.
        const float back = inverseLerp(kFrontRows / 2, 2 * kFrontRows, distanceFromLine(center));
        site.scenery.plant(building.prop, {.position = atHeight(center, height),
                                           .heading = headingOf(way) + 90,
                                           .tint = dice.pick(kWeathering),
                                           .detail = dice.chance(back * kHiddenShare) ? 1 : 0});
        for (const Vec2& point : footprint) site.claim(point, radius);
        return true;
    }

    void furnish(const Street& street) {
        const Vec2 way = glm::normalize(street.to - street.from);
        const Vec2 right = rightOf(way);
        const Vec2 lamp = lerp(street.from, street.to, 0.5f) + right * (kRoadWidth / 2 + 0.4f);
        site.scenery.add(streetLamp(), placed(atHeight(lamp, site.groundAt(lamp))));
        // The heading turns round with the side, so cars on both sides keep to their right. The
        // denser the town at the lamp, the likelier a car.
        for (const float side : {-1.0f, 1.0f}) {
            if (!dice.chance(town.densityAt(lamp))) continue;
            const Vec2 place =
                lerp(street.from, street.to, dice.between(0.15f, 0.85f)) + right * side * 1.1f;
            parkCar(site, place, headingOf(way * side), dice);
        }
    }

    Site& site;
    const Town& town;
    const TownHouses& houses;
    Dice& dice;
    std::vector<Street> streets;
};

}  // namespace

void addTowns(Site& site, const LandUse& use) {
    Dice dice = site.diceFor("towns");
    // Defined once and shared, so that a further town adds copies but no new models.
    const TownHouses houses(site);
    for (const Town& town : use.towns()) TownBuilder(site, town, houses, dice).build();
}

}  // namespace velmora
