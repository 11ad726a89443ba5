/*
 * Builds layered Perlin noise that tiles and paints it into a square picture with a different
 * pattern in each channel. `paintNoiseTile` maps the picture onto one period of `tilingNoise`, so
 * opposite edges join.
 */
#include "platform/graphics/noise_picture.h"

#include <stb_perlin.h>

#include "platform/graphics/scatter.h"

namespace velmora {

float tilingNoise(Vec2 point, int cells, int layers, int seed) {
    float sum = 0;
    float weight = 1;
    // From 4 cells, three layers have 4, 8 and 16 cells at weights 1, 0.5 and 0.25. Each wraps at
    // its own cell count, which keeps the whole sum repeating at 1.
    for (int layer = 0; layer < layers; ++layer, cells *= 2, weight /= 2) {
        const Vec2 spot = point * static_cast<float>(cells);
        sum +=
            weight * stb_perlin_noise3_seed(spot.x, spot.y, 0.37f, cells, cells, 0, seed + layer);
    }
    return sum;
}

Picture paintNoiseTile() {
    constexpr int kSide = 256;
    Picture tile(kSide, kSide);
    Scatter scatter(1);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Runs from 0 to 255/256; the next pixel would be 1, which is 0 again.
            const Vec2 point = Vec2(x, y) / static_cast<float>(kSide);
            const float cloud = 0.62f * tilingNoise(point, 4, 5, 10);
            const float grain = 0.2f * tilingNoise(point, 8, 1, 20) +
                                0.22f * tilingNoise(point, 32, 2, 21) +
                                scatter.between(-0.2f, 0.2f);
            const Vec2 ripple(tilingNoise(point, 32, 1, 30), tilingNoise(point, 32, 1, 40));
            // Noise lies round 0, so 0.5 is added: no deviation is stored as 128, and what exceeds
            // 0.5 either way is cut off.
            tile.at(x, y) = toPixel(Vec4(cloud, grain, ripple * 0.5f) + 0.5f);
        }
    }
    return tile;
}

}  // namespace velmora
