/*
 * Builds the debriefing scene: a header, a bottom bar and, between them, a clipped window onto a
 * stack of three pages. Each page builder attaches its stage component and stores in it the
 * widgets that the stage fills later, then returns the stage for the frame's `SubMenuScreens`. The
 * pages lie one below the other at a fixed spacing, and `DebriefingScreenController` brings one
 * into view by moving the whole stack up. The builder is registered under `kDebriefingScene`, and
 * texts that depend on the trip start empty or at zero.
 */
#include "core/app/scene_index.h"
#include "menus/frame/frame_layout.h"
#include "platform/scene/scenes.h"
#include "progression/debriefing/debriefing_stage1.h"
#include "progression/debriefing/debriefing_stage2.h"
#include "progression/debriefing/debriefing_stage3.h"
#include "progression/debriefing/xp_meter_range.h"

namespace velmora {

using namespace theme;

namespace {

/// The room of the page at that place in the stack: all of the window, whatever its shape.
Node stagePage(Node stack, std::string name, DebriefingSubScreenNames place) {
    const Node page = group(stack, std::move(name)).margin(kMargin);
    // The first page lies at 0, the second one spacing lower and the third two. `ShowSubScreen`
    // raises the stack by the same multiple, so both must use `kPageSpacing`.
    page.object().setLocalPosition(
        {0, -DebriefingScreenController::kPageSpacing * static_cast<float>(place), 0});
    return page;
}

ScoreClass scoreCircle(Node circles, std::string key, Color color, float size) {
    // The name takes a copy of `key`, which is moved away only for the caption below. The slot's
    // share of the row follows `size`, so the circle of 270 gets more room than those of 190.
    const Node slot = group(circles, key).flex(size);
    // The circle alone is hidden; the slot around it holds the place in the row.
    const Node circle = column(slot, "Circle").justify(Align::Centre).hidden();
    // The proportions follow the size: 190 gives a last measure of 19 and a score font of 57, and
    // 270 gives 27 and 81.
    const Gauge gauge = ring(circle, "Ring", size, color, size / 10);
    label(circle, std::move(key), Role::Caption).fontSize(24).centreText().height(34);
    return {circle,
            text(gauge.track, "Score", Role::Display, "0").fontSize(size * 0.3f).centreText(),
            gauge.fill};
}

ScreenType& buildResultsPage(Node page) {
    // `add` returns the component instead of the node, so it has to come last in the chain.
    auto& stage = page.asRow(kMargin).justify(Align::Centre).add<DebriefingStage1>();
    const Node results = column(page, "Results", kMargin).flex();
    const Node journey = card(results, "Journey").height(260).asRow(kMargin).padding(40, kGap);
    icon(journey, "route", 88).color(kNavy);
    stage.journeyInfo = text(journey, "JourneyInfo").fontSize(34).flex();

    const Node circles = card(results, "Scores").flex().asRow(8).padding(24);
    stage.scores = {scoreCircle(circles, "Accuracy", kNavy, 190),
                    scoreCircle(circles, "Timeliness", kNavy, 190),
                    scoreCircle(circles, "Penalty", kRed, 190),
                    scoreCircle(circles, "Comfort", kNavy, 190)};
    // The total is kept apart from the four scores in the list.
    stage.total = scoreCircle(circles, "Total", kYellow, 270);

    const Node agendas = card(page, "Agendas").width(600).asColumn(kGap).padding(24);
    stage.agendaBlock = agendas;
    const Node heading = row(agendas, "Heading").margin(8);
    label(heading, "Objectives", Role::Heading).flex();
    stage.totalTargets = text(heading, "TotalTargets", Role::Heading);
    // The list takes the height left under the heading and scrolls, so a long set of objectives
    // does not stretch the card.
    stage.objectiveContentArea = scrolling(column(agendas, "List", 12)).flex();
    return stage;
}

/// Makes a block one of those that the experience page lets appear.
Node appearing(DebriefingStage2& stage, Node block) {
    // Blocks start transparent instead of hidden, so they are laid out from the beginning. They
    // enter `stage2Objects` in the order of the calls, so moving a call in the page builder also
    // changes that order.
    stage.stage2Objects.emplace_back(block.alpha(0).widget());
    return block;
}

Node levelDisc(DebriefingStage2& stage, Node parent, std::string name, Color color) {
    const Node disc =
        appearing(stage, box(parent, std::move(name), color, Image::kRound).size(128));
    // Returns the text inside the disc, since the stage needs to write the level; the disc itself
    // is reached through `stage2Objects`.
    return text(disc, "Value", Role::Title).centreText();
}

Node gemCard(DebriefingStage2& stage, Node parent, std::string name, std::string key, Color color) {
    // The card and its caption become two entries, the card first, so each has its own
    // transparency.
    const Node sheet = appearing(stage, card(parent, std::move(name), color).flex());
    const Node amount = row(sheet.asColumn(8).justify(Align::Centre).padding(kGap), "Amount", 12)
                            .justify(Align::Centre);
    icon(amount, "diamond", 72).color(kGemBlue);
    const Node value = text(amount, "Value", Role::Display, "0");
    appearing(stage, label(sheet, std::move(key), Role::Caption).fontSize(26).centreText());
    return value;
}

// The calls run from top to bottom and from left to right, which is also the order of the blocks
// in `stage2Objects`: the sheet and its texts, the meter with a level at each end, then the gem
// cards.
ScreenType& buildExperiencePage(Node page) {
    auto& stage = page.asColumn(kMargin).add<DebriefingStage2>();
    // This sheet and the row of gems below share the free height as 3 to 2.
    const Node sheet = appearing(stage, card(page, "Experience").flex(3));
    sheet.asColumn(4).justify(Align::Centre).padding(96, kGap);
    appearing(stage, label(sheet, "Experience gained", Role::Caption).fontSize(26).centreText());
    const Node gained = appearing(stage, row(sheet, "Gained", 12).justify(Align::Centre));
    stage.totalXPGained = text(gained, "XpGained", Role::Display).fontSize(104);
    label(gained, "XP", Role::Title).named("Unit").color(kQuietInk).margin(0, 36, 0, 0);

    const Node meter = row(sheet, "Meter", kMargin);
    stage.currentDriverLevel = levelDisc(stage, meter, "CurrentLevel", kNavy);
    const Gauge progress = bar(meter, "XpBar", kYellow, 44);
    // The track is what appears, and the fill inside it goes to the stage as the progress.
    appearing(stage, progress.track.flex());
    stage.progressBar = progress.fill;
    stage.nextDriverLevel = levelDisc(stage, meter, "NextLevel", kPaper);
    stage.progressValue = appearing(stage, text(sheet, "XpValue", Role::Strong).centreText());

    const Node gems = row(page, "GemsEarned", kMargin).flex(2);
    stage.finishgems = gemCard(stage, gems, "TripGems", "For the trip", kWhite);
    stage.levelUp = gemCard(stage, gems, "LevelGems", "For new levels", kWhite);
    stage.totalgem = gemCard(stage, gems, "TotalGems", "Total", kNavy);
    return stage;
}

ScreenType& buildSuggestionsPage(Node page) {
    auto& stage = page.asRow(64).justify(Align::Centre).add<DebriefingStage3>();
    const Node words = column(page, "Words", kGap).width(760).justify(Align::Centre);
    icon(words, "verified", 120).color(kNavy);
    label(words, "ZRL_WithinReach", Role::Title).fontSize(60);
    label(words, "ZRL_WithinReachNote").fontSize(34);
    // Left empty here, as what it offers depends on the player's permits.
    stage.upsContentArea = group(page, "Offer").width(560);
    return stage;
}

void addHeader(Node screen, DebriefingScreenController& frame) {
    const Node header =
        row(screen, "Header", 20).height(kCreditBarSize.y).margin(kMargin, kMargin, kMargin, 0);
    // The icon has no picture yet; `recordResult` sets it together with the text and the colour.
    frame.resultIcon = icon(header, {}, 88);
    frame.resultText = text(header, "Result", Role::Title).fontSize(60).flex();
    const CreditBar credits = creditBar(header, "CreditBar", Flow::Row);
    credits.card.centred();
    frame.driverLevel = credits.level;
    frame.gemLevel = credits.gems;
}

void addBottomBar(Node screen, DebriefingScreenController& frame) {
    const Node bar = panel(screen, "BottomBar", kNavy).height(kBottomBarHeight);
    bar.asRow(kGap).justify(Align::End).padding(kMargin, 0);
    frame.NextB = forwardButton(bar, "Next", "NEXT", "arrow_forward");
    // Starts hidden in the same corner as the next button. `ShowSubScreen` keeps exactly one of
    // the two active.
    frame.MainMenuB = forwardButton(bar, "MainMenu", "MAIN MENU", "home").width(480).hidden();
}

void buildDebriefingScene() {
    using enum DebriefingSubScreenNames;
    // `DebriefController` looks up the object named "Debriefing" in its `Awake` and uses the
    // frame's buttons and pages, so `Awake` has to run after this function has finished, and the
    // name below must match.
    Object::create("DebriefController").add<DebriefController>();
    const Node root = canvas(Object::create("Debriefing"));
    auto& frame = root.add<DebriefingScreenController>();
    const Node screen = panel(root, "Screen", kPaper).asColumn(0);
    addHeader(screen, frame);
    // All the room between the bars, whatever the window's shape.
    const Node window = group(group(screen, "Middle").flex(), "Window").clipped();
    // Only this group moves; the window around it stays still and cuts off the pages above and
    // below.
    const Node stack = group(window, "Stages");
    frame.stageParentGO = stack;
    // `ShowSubScreen` uses the enum value as an index, so the pages must stand in the order of
    // `DebriefingSubScreenNames`.
    frame.SubMenuScreens = {buildResultsPage(stagePage(stack, "Stage1", Stage1)),
                            buildExperiencePage(stagePage(stack, "Stage2", Stage2)),
                            buildSuggestionsPage(stagePage(stack, "Stage3", Stage3))};
    addBottomBar(screen, frame);
    addXPMeter(Object::create("XPMeterRange"));
}

// Constructing this object at program start is what makes the scene known, so nothing needs to
// call the builder by name.
const scenes::Registration kDebriefing(kDebriefingScene, buildDebriefingScene);

}  // namespace

}  // namespace velmora
