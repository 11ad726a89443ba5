/*
 * Works out which window pixels a frame's triangles touch, and which need drawing again.
 * `changedArea` compares two lists in drawing order and gathers the bounds of the triangles that
 * differ. `touchedTiles` marks a grid from the same `drawnBounds` and merges the marks into
 * rectangles. `windowCover` searches from the back for a rectangle that hides what was drawn
 * before it. The lists are only read.
 */
#include "platform/ui/draw_list.h"

namespace velmora {
namespace {

/// Smoothed edges spill over the triangles' own bounds by this much.
constexpr float kFringe = 1;

/// The triangles of a list in the order drawn, each as its first index and its batch, read from
/// the list in place.
struct Triangles {
    struct Entry {
        std::uint32_t first;
        std::uint32_t batch;
    };

    explicit Triangles(const DrawList& list) : list(list) {
        entries.reserve(list.indices.size() / 3);
        for (std::uint32_t batch = 0; batch < list.batches.size(); ++batch) {
            const DrawList::Batch& each = list.batches[batch];
            const std::uint32_t end = each.first_index + each.index_count;
            // An incomplete triangle at the end is left out: seven indices from 0 give triangles
            // at 0 and 3.
            for (std::uint32_t first = each.first_index; first + 2 < end; first += 3) {
                entries.push_back({first, batch});
            }
        }
    }

    std::size_t size() const { return entries.size(); }
    Rect bounds(std::size_t i) const {
        return drawnBounds(list, list.batches[entries[i].batch], entries[i].first);
    }

    // Held by reference, so the list must outlive this and keep its batches unchanged.
    const DrawList& list;
    std::vector<Entry> entries;
};

/// Whether two triangles are drawn alike, whatever their place in their lists.
bool alike(const Triangles& a, std::size_t i, const Triangles& b, std::size_t j) {
    const DrawList::Batch& a_batch = a.list.batches[a.entries[i].batch];
    const DrawList::Batch& b_batch = b.list.batches[b.entries[j].batch];
    if (a_batch.texture != b_batch.texture || a_batch.clip != b_batch.clip) return false;
    for (std::uint32_t corner = 0; corner < 3; ++corner) {
        // Compared by value, not by index, so a triangle still matches when vertices added before
        // it have shifted its indices.
        if (a.list.vertices[a.list.indices[a.entries[i].first + corner]] !=
            b.list.vertices[b.list.indices[b.entries[j].first + corner]]) {
            return false;
        }
    }
    return true;
}

void include(std::optional<Rect>& area, const Rect& part) {
    // An empty part shows nothing, yet its corners would stretch the area.
    if (part.empty()) return;
    area = area ? Rect{glm::min(area->min, part.min), glm::max(area->max, part.max)} : part;
}

/// Whether the six indices from `first` make a plain, opaque rectangle over the whole window, as
/// two triangles that share a diagonal.
bool coversWindow(const DrawList& list, std::uint32_t first) {
    const std::span<const std::uint32_t> corners(&list.indices[first], 6);
    // The pattern is that of indices 0 1 2 0 2 3. The four distinct corners are then at places 0,
    // 1, 2 and 5, which the loops below visit.
    if (corners[3] != corners[0] || corners[4] != corners[2]) return false;
    // One texel in from the sheet's corner, where it is solid. Coverage elsewhere may be partial,
    // so any other place rules the rectangle out.
    const Vec2 solid(1.0f / static_cast<float>(list.glyphs->side));
    // Starts inside out, so that the first vertex sets both ends.
    Rect spanned{Vec2(std::numeric_limits<float>::max()),
                 Vec2(std::numeric_limits<float>::lowest())};
    for (const std::uint32_t corner : {corners[0], corners[1], corners[2], corners[5]}) {
        const DrawList::Vertex& vertex = list.vertices[corner];
        if (vertex.uv != solid || vertex.color[3] != 255) return false;
        spanned.min = glm::min(spanned.min, vertex.position);
        spanned.max = glm::max(spanned.max, vertex.position);
    }
    // Each vertex must sit on a corner of the bounds. A diamond can have bounds as large as the
    // window and still leave its corners bare.
    for (const std::uint32_t corner : {corners[0], corners[1], corners[2], corners[5]}) {
        const Vec2 at = list.vertices[corner].position;
        if ((at.x != spanned.min.x && at.x != spanned.max.x) ||
            (at.y != spanned.min.y && at.y != spanned.max.y)) {
            return false;
        }
    }
    const Rect window{{}, list.screen_size};
    // The rectangle may reach past the window, but must fill it without a gap.
    return spanned.intersection(window) == window;
}

}  // namespace

Rect drawnBounds(const DrawList& list, const DrawList::Batch& batch, std::uint32_t first) {
    const Vec2 a = list.vertices[list.indices[first]].position;
    const Vec2 b = list.vertices[list.indices[first + 1]].position;
    const Vec2 c = list.vertices[list.indices[first + 2]].position;
    const Rect around{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    // Grown before it is clipped, since the clip cuts the smoothed edge too. A triangle spanning
    // 10 to 20 touches 9 to 21, or 9 to 15 under a clip that ends at 15.
    return around.grown(kFringe).intersection(batch.clip);
}

std::vector<Rect> touchedTiles(const DrawList& list, int tile) {
    const glm::ivec2 window = glm::ceil(list.screen_size);
    // Rounds up, so a partial tile at the far edge counts: 100 pixels in tiles of 64 make (100 +
    // 63) / 64 = 2. `tile` must be above zero.
    const glm::ivec2 tiles = (window + tile - 1) / tile;
    std::vector<bool> touched(static_cast<std::size_t>(std::max(tiles.x * tiles.y, 0)));
    const Rect inside{{}, list.screen_size};
    for (const DrawList::Batch& batch : list.batches) {
        const std::uint32_t end = batch.first_index + batch.index_count;
        for (std::uint32_t first = batch.first_index; first + 2 < end; first += 3) {
            const Rect bounds = drawnBounds(list, batch, first).intersection(inside);
            if (bounds.empty()) continue;
            const glm::ivec2 low = glm::ivec2(glm::floor(bounds.min)) / tile;
            // The upper edge is exclusive: bounds that end at 128 with tiles of 64 reach tile (128
            // - 1) / 64 = 1, not 2.
            const glm::ivec2 high =
                glm::min((glm::ivec2(glm::ceil(bounds.max)) - 1) / tile, tiles - 1);
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) touched[y * tiles.x + x] = true;
            }
        }
    }
    // Runs of touched tiles along each row, and a run joined to the one of the same width that
    // ends just below it.
    std::vector<Rect> runs;
    // Indices into `runs` of the rectangles that reached the row before. They are indices because
    // `runs` may move its elements as it grows.
    std::vector<std::size_t> open;
    for (int y = 0; y < tiles.y; ++y) {
        std::vector<std::size_t> still_open;
        for (int x = 0; x < tiles.x;) {
            if (!touched[y * tiles.x + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < tiles.x && touched[y * tiles.x + x]) ++x;
            // Tiles at the far edges are cut to the window.
            const Rect run{Vec2(start, y) * static_cast<float>(tile),
                           glm::min(Vec2(x, y + 1) * static_cast<float>(tile), list.screen_size)};
            const auto below = std::ranges::find_if(open, [&](std::size_t index) {
                // Exact comparison works, as equal columns go through the same arithmetic.
                return runs[index].min.x == run.min.x && runs[index].max.x == run.max.x;
            });
            if (below != open.end()) {
                runs[*below].max.y = run.max.y;
                still_open.push_back(*below);
            } else {
                still_open.push_back(runs.size());
                runs.push_back(run);
            }
        }
        // A rectangle that this row did not extend is closed for good, so the same columns touched
        // again after a gap start a new one.
        open = std::move(still_open);
    }
    return runs;
}

std::optional<std::uint32_t> windowCover(const DrawList& list) {
    // `coversWindow` reads the sheet's side.
    if (!list.glyphs) return std::nullopt;
    const Rect window{{}, list.screen_size};
    for (const DrawList::Batch& batch : list.batches | std::views::reverse) {
        if (batch.texture || batch.clip.intersection(window) != window) continue;
        // Tries groups of six back from the batch's end: 14 indices from 0 give 8, then 2. Testing
        // before subtracting keeps the unsigned index from wrapping below the batch.
        for (std::uint32_t first = batch.first_index + batch.index_count;
             first >= batch.first_index + 6;) {
            first -= 6;
            if (coversWindow(list, first)) return first;
        }
    }
    return std::nullopt;
}

std::optional<Rect> changedArea(const DrawList& before, const DrawList& now) {
    const Rect window{{}, now.screen_size};
    if (before.screen_size != now.screen_size) return window;
    // Two zeros prove nothing, so uncounted lists go on to the full comparison.
    if (now.revision != 0 && before.revision == now.revision) return std::nullopt;
    if (before.vertices == now.vertices && before.indices == now.indices &&
        before.batches == now.batches) {
        return std::nullopt;
    }
    const Triangles old_triangles(before);
    const Triangles new_triangles(now);
    // What is drawn first and last in both stays the same around what changed in between, which is
    // all that needs drawing again.
    std::size_t start = 0;
    const std::size_t shorter = std::min(old_triangles.size(), new_triangles.size());
    while (start < shorter && alike(old_triangles, start, new_triangles, start)) ++start;
    std::size_t old_end = old_triangles.size();
    std::size_t new_end = new_triangles.size();
    // Stopping at `start` keeps a triangle from being matched twice. From A A to A A A, the head
    // takes two and the tail none, which leaves the third new one as the change.
    while (old_end > start && new_end > start &&
           alike(old_triangles, old_end - 1, new_triangles, new_end - 1)) {
        --old_end;
        --new_end;
    }

    std::optional<Rect> area;
    // With equal counts left, triangles pair by place and those alike are skipped. Otherwise one
    // insertion shifts the places, so everything left on both sides counts.
    const bool paired = old_end - start == new_end - start;
    for (std::size_t i = 0; i < std::max(old_end, new_end) - start; ++i) {
        if (paired && alike(old_triangles, start + i, new_triangles, start + i)) continue;
        // The old place counts too, or what moved away would stay visible there.
        if (start + i < old_end) include(area, old_triangles.bounds(start + i));
        if (start + i < new_end) include(area, new_triangles.bounds(start + i));
    }
    if (area) area = area->intersection(window);
    // Changes that were clipped away or lie outside the window need no drawing.
    return area && !area->empty() ? area : std::nullopt;
}

}  // namespace velmora
