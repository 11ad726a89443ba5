/*
 * Draws value gauges, lines and the dimming spotlight. `bar` pairs a track with a fill laid over
 * it, and `ring` reuses that pair and switches both images to a radial outline. Callers show a
 * value by changing the fill's `fill_amount`.
 */
#include "theme/gauges.h"

#include "platform/ui/image.h"
#include "platform/ui/line.h"
#include "platform/ui/spotlight.h"
#include "theme/containers.h"

namespace velmora::theme {

Gauge bar(Node parent, std::string name, Color color, float height) {
    const Node track = box(parent, std::move(name), kMist, Image::kRound).height(height);
    const Node fill = box(track, "Fill", color, Image::kRound);
    fill.get<Image>().fill_amount = 0;
    return {track, fill};
}

Gauge ring(Node parent, std::string name, float size, Color color, float thickness) {
    const Gauge gauge = bar(parent, std::move(name), color);
    // Setting the track's size replaces the height that `bar` gave it. The fill has no size of its
    // own and follows the track.
    for (const Node part : {gauge.track.size(size), gauge.fill}) {
        part.get<Image>().fill = Image::Fill::Radial;
        part.get<Image>().border = thickness;
    }
    return gauge;
}

Node line(Node parent, std::string name, std::vector<Vec2> points, Color color, float thickness) {
    const Node node = group(parent, std::move(name));
    Line& drawn = node.add<Line>();
    drawn.points = std::move(points);
    drawn.thickness = thickness;
    return node.color(color);
}

Node spotlight(Node parent, std::string name, float size) {
    const Node node = group(parent, std::move(name)).size(size);
    Spotlight& hole = node.add<Spotlight>();
    hole.radius = Image::kRound;
    // The soft edge grows with the hole: a size of 240 gives 20.
    hole.softness = size / 12;
    return node.color(kVeil);
}

}  // namespace velmora::theme
