/*
 * Builds the widget tree of the shop and hands references to its parts to the two controllers,
 * which fill and show them later. The screen itself is built once, with several parts hidden until
 * a controller needs them. Squares and dependency buttons are built afterwards, each time a
 * controller lays out its grid or list, and each carries a `PermitButtonData` that ties it to its
 * permit. The names given to child objects matter, because some parts are found again by name.
 */
#include "progression/permits/shop/permit_shop_layout.h"

#include "menus/career/career_screen_layout.h"
#include "menus/frame/frame_layout.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "progression/permits/permit.h"
#include "progression/permits/shop/permit_screen_controller.h"
#include "progression/permits/shop/permit_square_controller.h"

namespace velmora {

using namespace theme;

namespace {

constexpr float kSquareHeight = 200;
constexpr float kBadgeSize = 48;
constexpr float kDetailWidth = 620;
constexpr float kPictureHeight = 280;
constexpr float kLargestIcon = 170;
constexpr float kChipHeight = 68;
constexpr std::string_view kUnlockChime = "sounds/unlock_chime.wav";

Node permitPicture(Node parent, const Permit& permit, float icon_size) {
    const Sprite sprite = permit.picture();
    if (sprite.picture) return picture(parent, "Picture", sprite).flex();
    return icon(parent, sprite, icon_size);
}

PermitButtonData& holdPermit(Node button, const Permit& permit, Node name, Node status) {
    auto& data = button.add<PermitButtonData>();
    data.permit = const_cast<Permit&>(permit);
    data.button = button;
    // A permit drawn as a symbol has an "Icon" child; otherwise the "Picture" is taken, so one of
    // the two must have been made before this call.
    data.icon = button.object().findChild("Icon") ? Node(*button.object().findChild("Icon"))
                                                  : Node(*button.object().findChild("Picture"));
    data.name = name;
    data.status = status;
    return data;
}

// Stores each tab under its category's number, the position that the click handlers turn back into
// a category. `at` throws should the enumeration outgrow the array's six places.
void addTabs(Node page, PermitScreenController& shop) {
    const Node tabs = topRow(page, "Categories");
    for (const PermitCategory category : enumerators<PermitCategory>()) {
        const std::string name(nameOf(category));
        shop.permitCategories.at(static_cast<std::size_t>(category)) =
            button(tabs, name + "Tab", name).padding(8, 4).height(kCreditBarSize.y).flex();
    }
}

void addCareerPanel(Node page, PermitScreenController& shop) {
    const Node panel = column(page, "CareerPanel").width(kSideTabsWidth).hidden();
    shop.careerPanel = panel;
    // The order of these tabs matters: the shop acts on their positions, and 1 and 2 have a
    // meaning of their own there.
    shop.careerCategoryButtons = addCareerTabs(panel);
}

PermitCardInfo requirement(Node detail, std::string name, std::string key) {
    const Node line = row(detail, std::move(name), 12).height(52);
    label(line, std::move(key)).flex();
    // Braces evaluate from left to right, so the value is added to the row before the tick.
    return {line, text(line, "Value", Role::Strong), icon(line, "check_circle", 36)};
}

void addProgress(Node detail, PermitSquareController& square) {
    const Node progress = column(detail, "Downloading", 8).hidden();
    square.stateDownloading = progress;
    square.downloadassetCount = text(progress, "PackageName", Role::Strong);
    const Gauge gauge = bar(progress, "DownloadBar", kGreen, 24);
    square.downloadProgressBar = gauge.fill;
    const Node figures = row(progress, "Figures");
    square.downloadPercent = text(figures, "Percent", Role::Strong).flex();
    square.downloadSize = text(figures, "Size", Role::Note);
}

void addAction(Node detail, PermitSquareController& square) {
    // Symbol, caption and colour are only a start, since setAction sets them for each offer, but
    // the lookups by name below need both children to exist.
    const Node action = button(detail, "Action", "", "diamond").color(kGreen).height(100);
    square.next = {action, Node(*action.object().findChild("Icon")),
                   Node(*action.object().findChild("Caption")),
                   text(action, "Value", Role::Action)};
}

// What the panel shows lies in `content`, so that it can be emptied by hiding one object when no
// permit is selected.
void addDetail(Node body, PermitSquareController& square) {
    const Node sheet = card(body, "Detail").width(kDetailWidth).padding(24);
    const Node detail = column(sheet, "Content", 12);
    square.content = detail;
    const Node frame = box(detail, "PictureFrame", kNavy, kRadius * 0.6f).height(kPictureHeight);
    const Node image = picture(frame, "Picture").color(kWhite);
    image.get<Image>().largest_icon = kLargestIcon;
    square.permitImage = image;
    square.permitName = text(detail, "PermitName", Role::Heading).fontSize(44).height(60);

    const Node owned = row(detail, "Sequence", 10).height(44);
    square.sequenceCard = owned.hidden();
    icon(owned, "verified", 36).color(kGreen);
    label(owned, "Owned", Role::Strong);
    square.sequenceCategory = text(owned, "Category", Role::Caption).flex();
    auto& chime = owned.add<AudioSource>();
    // Without the sound in the library the source is left with no clip, and the panel is built all
    // the same.
    if (resources::library().contains(kUnlockChime)) {
        chime.clip = resources::library().load<AudioClip>(kUnlockChime);
    }
    square.unlockSound = chime;

    square.driver_Level = requirement(detail, "DriverLevel", "Driver level");
    square.gemRequired = requirement(detail, "Gems", "Gems needed");
    const Node freebie = row(detail, "Freebie", 10).height(52).hidden();
    square.freebie = freebie;
    icon(freebie, "redeem", 36).color(kGreen);
    label(freebie, "Free at driver level", Role::Note).flex();
    square.freebieValue = text(freebie, "Value", Role::Strong);

    const Node needed = column(detail, "Dependencies", 8).hidden();
    square.dependencyBlock = needed;
    label(needed, "Unlock these first", Role::Caption);
    // Two to a row, each half as wide as the panel, so that no name runs off its edge; further
    // rows scroll, a row to a wheel notch.
    square.contentAreaDependency =
        scrolling(grid(needed, "List", 2, kChipHeight).gap(8).height(kChipHeight));

    spacer(detail);
    addProgress(detail, square);
    addAction(detail, square);
}

}  // namespace

PermitButtonData& buildPermitSquare(Node grid, const Permit& permit) {
    const Node square = cardButton(grid, permit.name()).asColumn(6).justify(Align::Centre);
    square.padding(12, 16, 12, 10);
    permitPicture(square, permit, 72);
    const Node name =
        text(square, "Name", Role::Action, permit.title()).fontSize(24).centreText().height(58);
    // On a white disc, so that the mark reads on any picture and on the selected square.
    const Node badge = box(square, "Badge", kWhite, Image::kRound)
                           .size(kBadgeSize)
                           .pin(Align::End, Align::Start, 8);
    const Node status = icon(badge, "lock", 34).centred();
    // The lock is the starting mark: markSquare leaves it in place for a permit that is unlocked
    // but out of reach.
    showMark(status.get<Image>(), PermitMark::locked);
    return holdPermit(square, permit, name, status);
}

// Unlike a grid square, it gets no mark of its own here; arrangeDependencyPermits sets one right
// after the call.
PermitButtonData& buildDependencyButton(Node list, const Permit& permit) {
    const Node entry = cardButton(list, permit.name()).color(kPaper).flat();
    entry.asRow(8).padding(14, 6);
    icon(entry, permit.icon, 36);
    const Node name = text(entry, "Name", Role::Strong, permit.title()).fontSize(24).flex();
    const Node status = icon(entry, "lock", 28);
    return holdPermit(entry, permit, name, status);
}

ScreenType& buildPermitShop(Object& menu) {
    const Node screen = menuScreen(menu, "PermitShop");
    auto& shop = screen.add<PermitScreenController>();
    // Added before the page, so that both backgrounds lie behind it; onOpen then shows one and
    // hides the other by where the shop was entered.
    shop.whiteBG = panel(screen, "WhiteBG", kPaper);
    shop.yellowBG = panel(screen, "YellowBG", kYellow).hidden();
    const Node page = group(screen, "Page")
                          .margin(kMargin, kMargin, kMargin, kMargin + kBottomBarHeight)
                          .asRow(kMargin);
    addCareerPanel(page, shop);
    const Node main = column(page, "Main", kGap).flex();
    addTabs(main, shop);
    const Node body = row(main, "Body", kGap).flex();
    // Four columns are the starting value; onOpen sets three when the career panel takes up part
    // of the width.
    shop.contentArea = scrollingCards(grid(body, "Squares", 4, kSquareHeight)).flex();

    auto& square = screen.add<PermitSquareController>();
    // Each controller holds the other: the shop tells the panel to refresh, and the panel reads
    // the selected permit and asks for new marks.
    square.cpsController = shop;
    shop.psController = square;
    addDetail(body, square);
    return shop;
}

}  // namespace velmora
