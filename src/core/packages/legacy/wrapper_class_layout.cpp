/*
 * Lays out the developer panel: a shade, a grid of buttons, the status text and a close button.
 * Each package gets a column and each action a row, although the component stores the buttons by
 * package. The finished parts are handed to WrapperClass, which gives them their behaviour.
 */
#include <fmt/format.h>

#include <limits>

#include "core/packages/legacy/wrapper_class.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

namespace {

constexpr int kLayer = std::numeric_limits<int>::max() - 3;
/// Tops of the three rows, as divisors of the screen's height from its top, and their height.
constexpr std::array<float, 3> kRowTops{5, 2, 1.3f};
// Heights count upwards from the bottom, so the three tops put the buttons at 0.6 to 0.8, 0.3 to
// 0.5 and about 0.03 to 0.23.
constexpr float kRowHeight = 1.0f / 5;

Node rowButton(Node layer, std::string caption, int i, float top) {
    // Package i has i + 1 gaps and i buttons to its left: the columns start at about 0.011, 0.341
    // and 0.670, and the last ends one gap short of the right edge.
    const float left = WrapperClass::offset() * static_cast<float>(i + 1) +
                       WrapperClass::bwidth() * static_cast<float>(i);
    const Node made =
        button(layer, caption, "")
            .region({left, 1 - 1 / top - kRowHeight}, {left + WrapperClass::bwidth(), 1 - 1 / top});
    made.get<Text>().text = std::move(caption);
    return made;
}

}  // namespace

WrapperClass& buildDeveloperPanel() {
    Ref<WrapperClass> made;
    assemble([&] {
        Object& root = Object::create("DeveloperPanel");
        const Node layer = canvas(root, kLayer);
        panel(layer, "Shade", kNavy.withAlpha(0.85f)).pin(Align::Fill, Align::Fill);
        std::vector<std::array<Ref<Button>, 3>> rows;
        rows.reserve(WrapperClass::total_packages);
        for (int i = 0; i < WrapperClass::total_packages; ++i) {
            // The order within each entry matters: WrapperClass::Awake unpacks it as web, local,
            // erase.
            rows.push_back({rowButton(layer, fmt::format("Asset {}from web", i), i, kRowTops[0]),
                            rowButton(layer, fmt::format("Asset {}from local", i), i, kRowTops[1]),
                            rowButton(layer, fmt::format("Delete Asset {}", i), i, kRowTops[2])});
        }
        // Begins at 0.81, just above the top row of buttons, which ends at 0.8.
        const Ref<Text> status = text(layer, "Status", Role::Note)
                                     .color(kWhite)
                                     .fontSize(22)
                                     .region({0.02f, 0.81f}, {0.9f, 0.99f})
                                     .textAlign(Align::Start, Align::End);
        const Ref<Button> close =
            iconButton(layer, "Close", "close").pin(Align::End, Align::Start, kGap);
        made = root.add<WrapperClass>();
        // Awake connects the rows and the close button, so they must be in place before it runs.
        made->rows = rows;
        made->statusText = status;
        made->close = close;
        root.add<Overlay>().backIsPressOf(close);
    });
    return *made;
}

}  // namespace velmora
