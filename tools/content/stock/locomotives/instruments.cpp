/*
 * Paints the instrument panel pixel by pixel into a picture. Each shape is given as a distance
 * function, which `fill` turns into a soft-edged cover and blends over what is already there, so
 * later calls hide earlier ones and everything is drawn from back to front. Positions are in panel
 * heights, with x from 0 to 4 and y from 0 to 1, growing downwards. `instrumentPanel` chooses
 * between two layouts that share the speedometer in the middle.
 */
#include "content/stock/locomotives/instruments.h"

#include <array>
#include <optional>

#include "content/kit/mesh_builder.h"

namespace velmora {
namespace {

constexpr int kHeight = 192;
constexpr int kAspect = 4;

constexpr Color kFascia = Color::hex(0x1E2227);
constexpr Color kBezel = Color::hex(0x565C65);
constexpr Color kFace = Color::hex(0x07090C);
constexpr Color kScreen = Color::hex(0x0A1C33);
constexpr Color kRed = Color::hex(0xE5483C);
constexpr Color kAmber = Color::hex(0xF0B030);
constexpr Color kGreen = Color::hex(0x4CC46A);
constexpr Color kWhite = Color::hex(0xE6EAEE);

/// Draws smooth shapes. Its unit is the panel's height, from the top left.
class Panel {
public:
    /// A line with round ends, which is a disc where it has no length.
    void stroke(Vec2 from, Vec2 to, float radius, Color color) {
        fill(glm::min(from, to) - radius, glm::max(from, to) + radius, color, [&](Vec2 point) {
            const Vec2 along = to - from;
            // A disc is a stroke of no length, where the division would be 0 / 0, so its share is
            // set to 0. The ends stay round only as long as `lerp` holds the share between 0 and
            // 1.
            const float share =
                from == to ? 0 : glm::dot(point - from, along) / glm::dot(along, along);
            return glm::distance(point, lerp(from, to, share)) - radius;
        });
    }

    void disc(Vec2 center, float radius, Color color) { stroke(center, center, radius, color); }

    void plate(Vec2 center, Vec2 half_size, Color color) {
        constexpr float kCorner = 0.02f;
        // The distance is measured to a rectangle shrunk by the corner radius, and the radius is
        // then taken off again, which rounds the corners without making the plate larger.
        fill(center - half_size, center + half_size, color, [&](Vec2 point) {
            return glm::length(glm::max(glm::abs(point - center) - half_size + kCorner, 0.0f)) -
                   kCorner;
        });
    }

    Picture picture{kHeight * kAspect, kHeight, toPixel(Vec4(kFascia.rgb(), 1))};

private:
    void fill(Vec2 least, Vec2 most, Color color, const auto& distance_to) {
        // The box is widened a little so that the soft edge is not cut off, then clipped to the
        // picture because `at` is called for every pixel in it. The speedometer's disc spans x
        // from 1.56 to 2.44, or 299.5 to 468.5 pixels, so columns 298 to 469 are visited.
        const glm::ivec2 first = glm::max(glm::ivec2(least * float{kHeight}) - 1, 0);
        const glm::ivec2 last = glm::min(glm::ivec2(most * float{kHeight}) + 2,
                                         glm::ivec2(picture.width, picture.height));
        for (int y = first.y; y < last.y; ++y) {
            for (int x = first.x; x < last.x; ++x) {
                // The distance from the pixel's middle, counted in pixels, becomes a cover: 0.5 on
                // the outline, 1 half a pixel inside and 0 half a pixel outside. Further away it
                // leaves that range, so the blend below depends on the share being held to 0 and
                // 1.
                const float cover =
                    0.5f - distance_to((Vec2(x, y) + 0.5f) / float{kHeight}) * kHeight;
                Pixel& pixel = picture.at(x, y);
                pixel = toPixel(lerp(Vec4(pixel) / 255.0f, Vec4(color.rgb(), 1), cover));
            }
        }
    }
};

/// A gauge without a reading has a needle of its own in front of the panel.
void drawGauge(Panel& panel, Vec2 center, float radius, std::optional<float> reading, Color glow) {
    constexpr int kTicks = 24;
    // The other gauges borrow the speedometer's sweep, so a change to it turns their scales and
    // needles too.
    constexpr float kSweep = kSpeedometer.sweep;
    const auto at = [&](float share, float reach) {
        // A share of 0.5 points straight up. With a sweep of 270 degrees, 0 lies at -135, at the
        // lower left, and 1 at +135, at the lower right. The cosine is negated because y grows
        // downwards.
        const float angle = glm::radians((share - 0.5f) * kSweep);
        return center + Vec2(std::sin(angle), -std::cos(angle)) * radius * reach;
    };
    panel.disc(center, radius, kBezel);
    panel.disc(center, radius * 0.92f, kFace);
    for (int tick = 0; tick <= kTicks; ++tick) {
        const float share = static_cast<float>(tick) / kTicks;
        // Of the 25 ticks, every fourth is long and thick. Those past a share of 0.8 are red,
        // which begins at tick 20 (20 / 24 = 0.83).
        const bool major = tick % 4 == 0;
        panel.stroke(at(share, major ? 0.62f : 0.73f), at(share, 0.82f),
                     radius * (major ? 0.028f : 0.014f), share > 0.8f ? kRed : glow);
    }
    // The negative reach gives the needle a short tail behind the pivot. The hub is drawn
    // afterwards to cover the crossing. A reading of 0 still draws a needle; an empty one does
    // not.
    if (reading) panel.stroke(at(*reading, -0.15f), at(*reading, 0.7f), radius * 0.035f, kAmber);
    panel.disc(center, radius * 0.12f, kBezel);
}

void drawScreen(Panel& panel, Vec2 center) {
    panel.plate(center, {0.56f, 0.42f}, kBezel);
    panel.plate(center, {0.53f, 0.39f}, kScreen);
}

/// The currents of the motors.
void drawBars(Panel& panel, Vec2 center, Color glow) {
    constexpr std::array kReadings{0.55f, 0.62f, 0.58f, 0.66f, 0.35f, 0.8f};
    drawScreen(panel, center);
    for (std::size_t i = 0; i < kReadings.size(); ++i) {
        // The six bars stand 0.16 apart, from -0.4 to 0.4 about the centre. Each is a dim track of
        // length 0.56 with the reading over it from the same foot, so 0.55 gives a bar 0.308 long.
        const Vec2 foot = center + Vec2(0.16f * i - 0.4f, 0.28f);
        panel.stroke(foot, foot - Vec2(0, 0.56f), 0.04f, lerp(kScreen, glow, 0.15f));
        panel.stroke(foot, foot - Vec2(0, 0.56f * kReadings[i]), 0.04f, i < 4 ? glow : kGreen);
    }
}

/// A diagram of the train over a list of its systems.
void drawTrainState(Panel& panel, Vec2 center, Color glow) {
    drawScreen(panel, center);
    for (int car = 0; car < 5; ++car) {
        panel.plate(center + Vec2(0.19f * car - 0.38f, -0.23f), {0.085f, 0.055f},
                    car == 0 ? kAmber : glow);
    }
    for (int line = 0; line < 3; ++line) {
        const Vec2 start = center + Vec2(-0.42f, 0.14f * line - 0.02f);
        panel.disc(start, 0.035f, kGreen);
        panel.stroke(start + Vec2(0.1f, 0), start + Vec2(0.8f - 0.17f * line, 0), 0.016f, kWhite);
    }
}

void drawLamps(Panel& panel, Vec2 first, Vec2 step) {
    // `first` is a copy, so it can walk from lamp to lamp without moving anything for the caller.
    for (const Color color : {kGreen, kAmber, shaded(kRed, 0.45f), kWhite}) {
        panel.disc(first, 0.07f, kBezel);
        panel.disc(first, 0.052f, color);
        first += step;
    }
}

}  // namespace

Picture instrumentPanel(bool with_screens, Color glow) {
    Panel panel;
    drawGauge(panel, kSpeedometer.center, kSpeedometer.radius, std::nullopt, glow);
    if (with_screens) {
        // The right half mirrors the left about x = 2. On the left the screen ends at 1.22, the
        // lamps take 1.32 to 1.46 and the speedometer begins at 1.56, so there is little room to
        // enlarge any of them.
        drawBars(panel, {0.66f, 0.5f}, glow);
        drawTrainState(panel, {3.34f, 0.5f}, glow);
        for (const float x : {1.39f, 2.61f}) drawLamps(panel, {x, 0.2f}, {0, 0.2f});
    } else {
        drawGauge(panel, {1.12f, 0.5f}, 0.36f, 0.4f, glow);
        drawGauge(panel, {2.88f, 0.5f}, 0.36f, 0.7f, glow);
        drawGauge(panel, {0.38f, 0.38f}, 0.28f, 0.55f, glow);
        drawGauge(panel, {3.62f, 0.38f}, 0.28f, 0.3f, glow);
        for (const float x : {0.14f, 3.38f}) drawLamps(panel, {x, 0.83f}, {0.16f, 0});
    }
    return panel.picture;
}

}  // namespace velmora
