/*
 * Builds the frame that the menu screens share, and the helpers that shape a screen to fit it.
 * buildFrame puts the bottom bar, two credit bars and the exit dialog on a canvas of their own,
 * all hidden at first, and fills the UIManager with references to them. menuPage and topRow keep a
 * screen's content clear of the bars by using the same size constants.
 */
#include "menus/frame/frame_layout.h"

#include "menus/frame/ui_manager.h"

namespace velmora {

using namespace theme;

namespace {

constexpr int kFrameOrder = 1;
/// Between a credit bar's caption and its figure.
constexpr float kCaptionRoom = 8;

void addBottomBar(Node layer, UIManager& frame) {
    const Node bar = panel(layer, "BottomBar", kNavy).height(kBottomBarHeight).hidden();
    bar.pin(Align::Fill, Align::End).asRow(kGap).padding(12, 0, kMargin, 0);
    frame.bottomBar = bar;

    const Node back = button(bar, "Back", "", "arrow_back").color(kNavy).flat().gap(20);
    frame.backB = back;
    frame.bottomBarText = back.fontSize(36);
    spacer(bar);

    const Node next = forwardButton(bar, "Next", "", "arrow_forward");
    frame.nextB = next;
    frame.nextButtonText = next;
    // Looked up by name, because forwardButton hands back only the button. The result is
    // dereferenced, so the icon has to be a child of that name.
    frame.nextButtonImage = Node(*next.object().findChild("Icon"));
}

void addExitDialog(Node layer, UIManager& frame) {
    const auto [veil, sheet] = dialog(layer, "ExitDialog");
    frame.extitContainer = veil.hidden();
    icon(sheet, "logout", 80).color(kNavy);
    frame.exitcontainerText = text(sheet, "Question", Role::Heading).centreText();
    const Node answers = row(sheet, "Answers");
    frame.exitNo = button(answers, "No", "NO").color(kPaper).flat().flex();
    frame.exitYes = button(answers, "Yes", "YES").color(kYellow).flat().flex();
    // Needs exitNo, so it comes after the answers are made.
    veil.add<Overlay>().backIsPressOf(frame.exitNo);
}

// Each bar adds its texts to the same two lists, so an update has to go through the whole list to
// keep both bars alike.
Ref<Object> addCreditBar(Node layer, UIManager& frame, std::string name, Flow flow) {
    const CreditBar bar = creditBar(layer, std::move(name), flow);
    frame.driverLevelText.push_back(bar.level);
    frame.gemText.push_back(bar.gems);
    return bar.card.pin(Align::End, Align::Start, kMargin).hidden();
}

}  // namespace

Node menuScreen(Object& menu, std::string name) {
    return canvas(menu.addChild(std::move(name)));
}

// The background fills the whole screen, while the page inside it ends above the bottom bar.
Node menuPage(Node screen, Color background) {
    panel(screen, "Background", background);
    return group(screen, "Page").margin(kMargin, kMargin, kMargin, kMargin + kBottomBarHeight);
}

// As high as the column form of the credit bar, with its width and a gap left free at the right
// for it.
Node topRow(Node page, std::string name) {
    return row(page, std::move(name))
        .height(kCreditBarSize.y)
        .margin(0, 0, kCreditBarSize.x + kGap, 0);
}

Node forwardButton(Node bar, std::string name, std::string key, Sprite symbol) {
    const Node action = button(bar, std::move(name), std::move(key)).color(kYellow).width(400);
    icon(action, std::move(symbol));
    return action.fontSize(36);
}

CreditBar creditBar(Node parent, std::string name, Flow flow) {
    const Node bar = card(parent, std::move(name)).justify(Align::Centre);
    if (flow == Flow::Row) {
        bar.asRow(44).height(kTouchSize).padding(kMargin, 0);
    } else {
        bar.asColumn(4).size(kCreditBarSize.x, kCreditBarSize.y).padding(12, 0);
    }
    const auto entry = [&](const char* entry_name, const char* symbol, Color color,
                           const char* key) {
        const Node line = row(bar, entry_name, 6);
        icon(line, symbol, 28).color(color);
        // The caption takes the free width and so pushes the figure to the right edge.
        label(line, key, Role::Caption).flex();
        return text(line, "Value", Role::Strong).fontSize(28).margin(kCaptionRoom, 0, 0, 0);
    };
    // Braces evaluate their items from left to right, so the level line is added before the gems.
    return {bar, entry("DriverLevel", "military_tech", kNavy, "LEVEL"),
            entry("Gems", "diamond", kGemBlue, "GEMS")};
}

void buildFrame(Object& menu, UIManager& frame) {
    const Node layer = canvas(menu.addChild("Frame"), kFrameOrder);
    addBottomBar(layer, frame);
    frame.creditBarVertical = addCreditBar(layer, frame, "CreditBarVertical", Flow::Column);
    frame.creditBarHorizontal = addCreditBar(layer, frame, "CreditBarHorizontal", Flow::Row);
    addExitDialog(layer, frame);
}

}  // namespace velmora
