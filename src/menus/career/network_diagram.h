#pragma once

#include <map>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace velmora {

class CityClass;
class Image;
class Line;
class Text;

/// The location dot of one station on the career map.
struct CareerMapDot {
    int stationId = 0;
    Ref<Object> NameTag;
    Ref<Text> name;
    Ref<Image> dot;
    Ref<Image> ring;
};

/// Where the stations of the route map lie on a line diagram, as fractions of its area: the
/// network is drawn as a tree from its first terminus, each hop one column to the right, and
/// each branch a row of its own.
struct DiagramPlan {
    std::map<const CityClass*, Vec2> places;
    /// The hops from the terminus that the diagram starts at.
    std::map<const CityClass*, int> columns;
    /// Pairs of neighbours, each once.
    std::vector<std::pair<Ref<CityClass>, Ref<CityClass>>> legs;
};
DiagramPlan planDiagram(const std::vector<Ref<CityClass>>& cities);

/// A line diagram of the real network on the career map, which marks the stations of the
/// chosen scenario. It lives with the career screen.
class NetworkDiagram : public Component {
public:
    std::vector<CareerMapDot> mapPositions;
    /// One for each leg, with the nodes at its ends.
    struct Leg {
        Ref<CityClass> from;
        Ref<CityClass> to;
        Ref<Line> line;
    };
    std::vector<Leg> lines;

    /// Shows the names of these stations and marks them and the legs between them.
    void arrangeMapDots(const std::vector<int>& stations);
    /// Whether the station is marked.
    bool marks(int station_id) const;
};

}  // namespace velmora
