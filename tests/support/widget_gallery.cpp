/*
 * Builds one canvas with a row of buttons, a scrolling list of stations and a card of gauges, each
 * pinned to its own part of the screen. Three helpers hang their widgets under the same canvas
 * node, whose object is handed back at the end. Tests find widgets by the names given here and
 * count on their values, so a changed name, range or fill needs a matching change there.
 */
#include "support/widget_gallery.h"

#include <fmt/core.h>

#include "platform/graphics/texture.h"
#include "theme/theme.h"

namespace velmora::test {
namespace {

using namespace theme;

// Red climbs by 6 a row, from 60 in row 0 to 60 + 6 * 31 = 246 in row 31, which still fits a byte.
// The gallery test compares the red near both ends to see which way up the picture is drawn.
Sprite sunset() {
    Picture picture(64, 32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const bool sun = glm::distance(Vec2(x, y), Vec2(32, 12)) < 8;
            picture.at(x, y) = sun ? Pixel(255, 220, 120, 255) : Pixel(60 + 6 * y, 110, 190, 255);
        }
    }
    return Sprite(std::make_shared<const Texture>(std::move(picture)));
}

void addButtons(Node screen) {
    const Node bar = row(screen, "Buttons").pin(Align::Start, Align::Start, kMargin);
    button(bar, "Begin", "Begin", "play_arrow").color(kYellow);
    setSelected(button(bar, "Selected", "Настройки", "settings").get<Button>(), true);
    button(bar, "Disabled", "Straße").get<Button>().interactable = false;
    iconButton(bar, "Pause", "pause");
    tileButton(bar, "Tile", "Weather", "cloud", 40).size(140, kTouchSize);
}

void addList(Node screen) {
    const Node list =
        card(screen, "Stations").size(460, 620).pin(Align::Start, Align::End, kMargin);
    scrolling(column(list, "List", 0)).margin(0, 12).padding(24, 0);
    for (int i = 1; i <= 20; ++i) {
        // Rows go into the card's first child, so nothing may be put in the card ahead of the
        // column.
        const Node entry = row(list.object().child(0), fmt::format("Row{}", i)).height(kTouchSize);
        icon(entry, "place", 36).color(kNavy);
        text(entry, "Name", Role::Strong, fmt::format("Station {}", i)).flex();
        toggleSwitch(entry, "Stop", i % 3 != 0);
    }
}

void addGauges(Node screen) {
    const Node sheet = card(screen, "Gauges").width(560).pin(Align::End, Align::End, kMargin);
    sheet.asColumn(kGap).padding(kMargin);
    picture(sheet, "Picture", sunset()).height(160);
    text(sheet, "Title", Role::Heading, "Fenwick Cross");
    text(sheet, "Phrase", Role::Note,
         "Achieve <size=36>3</size> Perfect Accuracy, à l’heure, без опозданий.");
    const Node shapes = row(sheet, "Shapes").height(150);
    const Gauge score = ring(shapes, "Ring", 150);
    score.fill.get<Image>().fill_amount = 0.7f;
    text(score.track, "Score", Role::Title, "70").centreText();
    const Node map = box(shapes, "Map", kYellow, kRadius).flex();
    line(map, "Line", {{0.1f, 0.3f}, {0.4f, 0.3f}, {0.6f, 0.7f}, {0.9f, 0.7f}});
    // Stands on the line's second point, where the line turns.
    box(map, "Station", kWhite, Image::kRound).size(28).at({0.4f, 0.3f});
    bar(sheet, "Bar").fill.get<Image>().fill_amount = 0.4f;
    slider(sheet, "Slider", 0, 24).get<Slider>().show(8);
}

}  // namespace

Object& buildWidgetGallery() {
    const Node screen = canvas(Object::create("Gallery"));
    addButtons(screen);
    addList(screen);
    addGauges(screen);
    return screen.object();
}

}  // namespace velmora::test
