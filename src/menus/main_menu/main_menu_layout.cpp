/*
 * Builds the main menu: a backdrop, a showcase of locomotives and stations, and the column of
 * buttons. buildMainMenu creates the controller first, and the helpers then fill its button map
 * and its two card lists. The controller later ties the buttons to screens and slides the cards,
 * relying on the nesting of window, waiting place and card that is made here.
 */
#include "menus/main_menu/main_menu_layout.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/catalogue_paths.h"
#include "core/catalogue/content_records.h"
#include "core/route_map/route_info.h"
#include "menus/frame/frame_layout.h"
#include "menus/main_menu/main_menu_screen_controller.h"
#include "menus/trip_cards/thumbnail_layout.h"
#include "platform/assets/resources.h"
#include "platform/graphics/texture.h"

namespace velmora {

using namespace theme;

namespace {

// The limit for each of the two showcase lists, so at most ten cards are built.
constexpr std::size_t kCardsInARow = 5;
constexpr Vec2 kShowcaseSize{520, 410};

void addBackdrop(Node screen) {
    if (resources::library().contains(catalogue_paths::kMenuBackdrop)) {
        picture(screen, "Backdrop",
                resources::library().load<Texture>(catalogue_paths::kMenuBackdrop))
            .radius(0);
    } else {
        // Stands in for the picture when the library has none, so the menu can still be built.
        box(screen, "Backdrop", Color::hex(0x4E8FD8)).fadeDown(kPaper);
    }
    const Color shade = Color::hex(0x0B2140);
    // Darkens the left side behind the white title and the buttons, whose 780 wide column fits
    // within these 1150. The far end is the same colour at zero alpha, so the shade fades out
    // without turning to another hue.
    box(screen, "Shade", shade.withAlpha(0.9f))
        .fadeRight(shade.withAlpha(0))
        .width(1150)
        .pin(Align::Start, Align::Fill);
}

// The key and the note both go through label, whereas the screen's title is passed to text as it
// stands.
Node wideButton(Node parent, std::string name, std::string key, std::string note, Sprite symbol) {
    const Node entry = cardButton(parent, std::move(name)).height(192).asRow(28).padding(40, 8);
    icon(entry, std::move(symbol), 96);
    const Node words = column(entry, "Words", 4).flex().justify(Align::Centre);
    label(words, std::move(key), Role::Title).fontSize(58);
    label(words, std::move(note));
    return entry;
}

Node smallButton(Node parent, std::string name, std::string key, Sprite symbol) {
    const Node entry = cardButton(parent, std::move(name)).flex().padding(10);
    icon(entry, std::move(symbol), 76).color(kNavy);
    label(entry, std::move(key), Role::Action).fontSize(28).centreText().height(36);
    return entry.asColumn(10).justify(Align::Centre);
}

void addButtons(Node screen, MainMenuScreenController& controller) {
    using enum ScreenNames;
    const Node list = column(screen, "Buttons", 24).width(780).pin(Align::Start, Align::Centre, 96);
    text(list, "Title", Role::Title, "Velmora").fontSize(132).color(kWhite).margin(0, 0, 0, 48);
    // The map's keys decide which screen each button opens. It has to be complete before the
    // controller's Awake runs, since Awake ties only the buttons it finds there.
    auto& buttons = controller.menuButtons;
    buttons[career] =
        wideButton(list, "Career", "CAREER", "Scenarios, objectives and rewards", "route")
            .color(kYellow);
    buttons[drive] = wideButton(list, "Drive", "DRIVE", "Your train, your route", "train");
    const Node more = row(list, "More", 24).height(192);
    buttons[permit] = smallButton(more, "Permits", "PERMITS", "verified");
    buttons[setting] = smallButton(more, "Settings", "SETTINGS", "settings");
    buttons[community] = smallButton(more, "Community", "COMMUNITY", "groups");
}

/// The place, one window away from a window in the screen's corner, at which cards wait.
Node waitingPlace(Node screen, std::string name, Vec2 offset) {
    // Both windows take the same corner and size, so locomotives and stations appear in one place,
    // and the controller must bring them in by turns. Clipping keeps a waiting card out of sight.
    const Node window = group(screen, std::move(name)).size(kShowcaseSize.x, kShowcaseSize.y);
    // The region is given in fractions of the window. An offset of {0, -1} spans {0, -1} to {1,
    // 0}, the area just below it, and {1, 0} spans {1, 0} to {2, 1}, the area to its right.
    return group(window.pin(Align::End, Align::End).clipped(), "Waiting")
        .region(offset, offset + 1.0f);
}

// The card must be a direct child of the waiting place: the controller climbs two parents from it
// to find the window's size.
Node showcaseCard(Node place, const std::string& name, Sprite sprite) {
    const Node sheet = card(place, "ShowcaseCard").margin(kMargin).padding(kGap).asColumn(12);
    thumbnail(sheet).picture.get<Image>().sprite = std::move(sprite);
    text(sheet, "Name", Role::Strong, name).margin(8, 0);
    return sheet;
}

void addShowcase(Node screen, MainMenuScreenController& controller) {
    const AllAssetManager& catalogue = *MainController::allAssetManager;
    const Node below = waitingPlace(screen, "Locomotives", {0, -1});
    for (const auto& engine :
         catalogue.info(AssetBundleType::engine).componentsInTree<EngineClass>()) {
        if (controller.VerticalScrollContent.size() == kCardsInARow) break;
        // The picture belongs to the package, so each engine listed must have an AssetBundleClass
        // on its own object.
        const Sprite sprite = engine->object().component<AssetBundleClass>()->ThumbnailImage;
        controller.VerticalScrollContent.push_back(showcaseCard(below, engine->nameValue, sprite));
    }
    const Node beside = waitingPlace(screen, "Stations", {1, 0});
    for (const Ref<CityClass>& city : catalogue.routeMap().cities) {
        // Junctions are passed over without counting towards the five, so the row still fills up
        // when some come first in the list.
        if (city->isJunction() || controller.HorizontalScrollContent.size() == kCardsInARow)
            continue;
        controller.HorizontalScrollContent.push_back(
            showcaseCard(beside, city->name(), city->cityThumbImage));
    }
}

}  // namespace

ScreenType& buildMainMenu(Object& menu) {
    const Node screen = menuScreen(menu, "MainMenu");
    auto& controller = screen.add<MainMenuScreenController>();
    // The backdrop comes first so that the showcase and the buttons lie over it.
    addBackdrop(screen);
    addShowcase(screen, controller);
    addButtons(screen, controller);
    return controller;
}

}  // namespace velmora
