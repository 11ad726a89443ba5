#include "content/routes/scenery/country/country.h"
#include "content/routes/scenery/country/land_use.h"
#include "content/routes/scenery/country/roads.h"
#include "content/routes/scenery/models/buildings.h"

namespace velmora {

namespace {

/// Between streets that run with the line, and between those that run away from it.
constexpr Vec2 kStreetGrid{27, 46};
constexpr float kSetBack = 1.6f;
constexpr float kSteepestPlot = 0.93f;

struct Street {
    Vec2 from;
    Vec2 to;
    /// The street past the station is the country road, which is there already.
    bool is_laid = false;
};

struct Building {
    Parts parts;
    Vec2 size;
};

Parts streetLamp() {
    constexpr float kHeight = 2.9f;
    constexpr Color kIron = Color::hex(0x4A525A);
    Parts parts;
    addRod(parts[Layer::solid], -kUp, kUp * kHeight, 0.06f, kIron);
    parts[Layer::trim].box(kUp * kHeight, {0.24f, 0.2f, 0.24f}, Color::hex(0xF4F0DC, 0));
    parts.lamps.push_back(kUp * kHeight);
    return parts;
}

class TownBuilder {
public:
    TownBuilder(Site& site, const Town& town, Dice& dice) : site(site), town(town), dice(dice) {}

    void build() {
        planStreets();
        addChurch();
        for (const Street& street : streets) {
            if (!street.is_laid) layRoad(site, {street.from, street.to});
        }
        for (const Street& street : streets) {
            lineWithBuildings(street.from, street.to);
            lineWithBuildings(street.to, street.from);
            furnish(street);
        }
    }

private:
    /// Rows count outwards from the line on each side.
    Vec2 crossing(float side, int row, int column) const {
        const float crookedness = town.settlement == Settlement::city || row == 0 ? 0 : 9;
        const auto seed = static_cast<std::uint64_t>(std::abs(town.pose.position.z) + side + 1);
        const Vec2 shift(cellNoise(row, column, seed) - 0.5f,
                         cellNoise(row, column, seed + 5) - 0.5f);
        const Vec2 local =
            Vec2(side * (kStationStreet + kStreetGrid.x * row), kStreetGrid.y * (column + 0.5f)) +
            shift * crookedness;
        return fromAbove(town.pose.at(atHeight(local, 0)));
    }

    void planStreets() {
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
            if (check % kChecks != 0 && !site.freeGround(place, 1)) ++claimed;
        }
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

    Building chooseBuilding(float density) {
        if (town.settlement == Settlement::city && density > dice.between(0.3f, 0.5f)) {
            const bool is_tower = density > 0.5f && dice.chance(0.13f);
            const Vec2 size{dice.between(9, is_tower ? 11 : 17), dice.between(7.5f, 8.6f)};
            const int storeys = is_tower ? 11 + dice.below(12) : 3 + dice.below(4);
            return {cityBlock(size, storeys, dice), size};
        }
        HouseStyle style = localStyle(site.plan.route.landscape, dice);
        if (town.settlement != Settlement::village && density > dice.between(0.3f, 0.8f)) {
            style.size = {dice.between(6.5f, 10.5f), 5.2f};
            style.storeys = 2 + dice.below(2);
        }
        return {house(style, dice), style.size};
    }

    /// On the right-hand side, going from one end to the other.
    void lineWithBuildings(Vec2 from, Vec2 to) {
        const Vec2 way = glm::normalize(to - from);
        const Vec2 right = rightOf(way);
        for (float run = kRoadWidth; run < glm::distance(from, to);) {
            const float density = town.densityAt(from + way * run);
            const Building building = chooseBuilding(density);
            const Vec2 center = from + way * (run + building.size.x / 2) +
                                right * (kRoadWidth / 2 + kSetBack + building.size.y / 2);
            if (!place(building, center, way)) {
                run += 3;
                continue;
            }
            const float sprawl = town.settlement == Settlement::village ? 13 : 10;
            run += building.size.x + 1 + dice.between(0.2f, 1) * sprawl * (1 - density);
        }
    }

    bool place(const Building& building, Vec2 center, Vec2 way) {
        const float radius = building.size.y / 2 + 0.4f;
        const Vec2 reach = way * (building.size.x - building.size.y) / 2.0f;
        const std::array footprint{center - reach, center, center + reach};
        const auto bears = [&](Vec2 point) {
            const auto ground = site.freeGround(point, radius);
            return ground && ground->normal.y > kSteepestPlot &&
                   ground->land.bearing.outside > radius + 2;
        };
        if (!std::ranges::all_of(footprint, bears)) return false;
        const float height = std::max(site.groundAt(footprint[0]), site.groundAt(footprint[2]));
        site.scenery.add(building.parts, placed(atHeight(center, height), headingOf(way) + 90));
        for (const Vec2& point : footprint) site.claim(point, radius);
        return true;
    }

    void furnish(const Street& street) {
        const Vec2 way = glm::normalize(street.to - street.from);
        const Vec2 right = rightOf(way);
        const Vec2 lamp = lerp(street.from, street.to, 0.5f) + right * (kRoadWidth / 2 + 0.4f);
        site.scenery.add(streetLamp(), placed(atHeight(lamp, site.groundAt(lamp))));
        for (const float side : {-1.0f, 1.0f}) {
            if (!dice.chance(town.densityAt(lamp))) continue;
            const Vec2 place =
                lerp(street.from, street.to, dice.between(0.15f, 0.85f)) + right * side * 1.1f;
            parkCar(site, place, headingOf(way * side), dice);
        }
    }

    Site& site;
    const Town& town;
    Dice& dice;
    std::vector<Street> streets;
};

}  // namespace

void addTowns(Site& site, const LandUse& use) {
    Dice dice = site.diceFor("towns");
    for (const Town& town : use.towns()) TownBuilder(site, town, dice).build();
}

}  // namespace velmora
