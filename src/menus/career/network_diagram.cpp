/*
 * Lays the route map out as a tree and colours it for a trip. planDiagram walks the network depth
 * first through place, which gives each city a column and a row, and then scales both into
 * fractions of the area. The legs it returns are those the walk followed. Once the layout has made
 * dots and lines from the plan, arrangeMapDots restyles them all from a list of stations.
 */
#include "menus/career/network_diagram.h"

#include <set>

#include "core/route_map/city_class.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/line.h"
#include "platform/ui/text.h"
#include "theme/palette.h"

namespace velmora {

namespace {

/// The room left around the diagram, as fractions of its area.
constexpr Vec2 kBorder{0.05f, 0.14f};

// Joins both directions and drops nulls and repeats, so a neighbour listed as both next and
// previous counts once. The search for a terminus relies on that count.
std::vector<Ref<CityClass>> neighboursOf(const CityClass& city) {
    std::vector<Ref<CityClass>> found;
    for (const auto* connections : {&city.next_cities, &city.previous_cities}) {
        for (const CityConnectionData& connection : *connections) {
            const Ref<CityClass>& next = connection.Cities;
            if (next && std::ranges::find(found, next) == found.end()) found.push_back(next);
        }
    }
    return found;
}

struct TreePlan {
    std::map<const CityClass*, int> column;
    std::map<const CityClass*, float> row;
    std::set<const CityClass*> seen;
    float next_row = 0;
    int widest = 0;
};

/// Depth first: a leaf takes the next row, and a node the middle of its first and last child.
void place(TreePlan& plan, const Ref<CityClass>& city, int column, DiagramPlan& out) {
    // Marked before the recursion, or the first child would walk straight back to this city.
    plan.seen.insert(city.get());
    plan.column[city.get()] = column;
    plan.widest = std::max(plan.widest, column);
    std::vector<const CityClass*> children;
    for (const Ref<CityClass>& next : neighboursOf(*city)) {
        // Tested inside the loop, because the walk through an earlier child may already have
        // reached this one. A connection that closes a ring therefore gets no leg.
        if (plan.seen.contains(next.get())) continue;
        children.push_back(next.get());
        out.legs.emplace_back(city, next);
        place(plan, next, column + 1, out);
    }
    // The children's rows are known by now. With leaves in rows 0, 1 and 2, their parent gets (0 +
    // 2) / 2 = 1.
    plan.row[city.get()] = children.empty()
                               ? plan.next_row++
                               : (plan.row[children.front()] + plan.row[children.back()]) / 2;
}

constexpr float kTripLine = 12;
constexpr float kOtherLine = 8;

/// Whether the trip's hop between two stations uses the leg, directly or through a junction.
bool runsAlong(const NetworkDiagram::Leg& leg, int from, int to) {
    const CityClass& a = *leg.from;
    const CityClass& b = *leg.to;
    const auto is = [](const CityClass& node, int id) {
        return !node.isJunction() && node.stationid == id;
    };
    if ((is(a, from) && is(b, to)) || (is(a, to) && is(b, from))) return true;
    // For a hop from A to B through junction J, the leg A-J counts because A is one end and J also
    // borders B; J-B counts likewise. A leg between two junctions does not count.
    const CityClass& junction = a.isJunction() ? a : b;
    const CityClass& station = a.isJunction() ? b : a;
    if (!junction.isJunction() || station.isJunction()) return false;
    if (station.stationid != from && station.stationid != to) return false;
    const int other = station.stationid == from ? to : from;
    return std::ranges::any_of(neighboursOf(junction), [other](const Ref<CityClass>& next) {
        return next->stationid == other;
    });
}

}  // namespace

DiagramPlan planDiagram(const std::vector<Ref<CityClass>>& cities) {
    DiagramPlan out;
    TreePlan plan;
    // Begins at a terminus, so that the network reads from left to right.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Ref<CityClass>& city : cities) {
            if (plan.seen.contains(city.get())) continue;
            // The first pass starts only at stations with a single neighbour. The second takes
            // what is left, such as a ring or a city without connections.
            if (pass == 0 && (city->isJunction() || neighboursOf(*city).size() != 1)) continue;
            place(plan, city, 0, out);
        }
    }
    const float columns = static_cast<float>(std::max(plan.widest, 1));
    // Rows count from 0, so three leaves span 2. The lower limit of 1, here and for the columns,
    // avoids a division by zero.
    const float rows = std::max(plan.next_row - 1, 1.0f);
    for (const auto& [city, column] : plan.column) {
        const Vec2 share{static_cast<float>(column) / columns,
                         plan.next_row > 1 ? 1 - plan.row[city] / rows : 0.5f};
        out.places[city] = kBorder + share * (Vec2(1) - kBorder * 2.0f);
        out.columns[city] = column;
    }
    return out;
}

bool NetworkDiagram::marks(int station_id) const {
    const auto dot = std::ranges::find(mapPositions, station_id, &CareerMapDot::stationId);
    return dot != mapPositions.end() && dot->NameTag->activeSelf();
}

// The order of the stations matters: the first and last are the ends, and each consecutive pair is
// a hop. For 4, 7, 9 the hops are 4-7 and 7-9. An empty list clears the marks, since the ends are
// read only for a marked dot.
void NetworkDiagram::arrangeMapDots(const std::vector<int>& stations) {
    const auto marked = [&](int id) { return std::ranges::find(stations, id) != stations.end(); };
    for (const CareerMapDot& dot : mapPositions) {
        const bool on_trip = marked(dot.stationId);
        dot.NameTag->setActive(on_trip);
        dot.ring->object().setActive(on_trip);
        dot.dot->color = on_trip ? theme::kNavy : theme::kGrey;
        // The ends of the trip read darker than the stations on the way.
        const bool is_end =
            on_trip && (dot.stationId == stations.front() || dot.stationId == stations.back());
        dot.name->setColor(is_end ? theme::kInk : theme::kQuietInk);
    }
    for (const Leg& leg : lines) {
        const bool on_trip = std::ranges::adjacent_find(stations, [&](int from, int to) {
                                 return runsAlong(leg, from, to);
                             }) != stations.end();
        leg.line->color = on_trip ? theme::kNavy : theme::kMist;
        leg.line->thickness = on_trip ? kTripLine : kOtherLine;
    }
}

}  // namespace velmora
