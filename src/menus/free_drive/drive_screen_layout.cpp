/*
 * Builds the set-up's object tree and hands the shell what it drives: the tab buttons, the summary
 * cards and the step components. All three arrays are filled by step number, so the look table,
 * the tabs and the screens must keep the order of `DriveSubScreenNames`. The shell component is
 * added first, because the helpers write straight into its fields.
 */
#include "menus/free_drive/drive_screen_layout.h"

#include "menus/frame/frame_layout.h"
#include "menus/free_drive/conditions/condition_step_layout.h"
#include "menus/free_drive/confirmation/confirmation_step_layout.h"
#include "menus/free_drive/drive_screen_controller.h"
#include "menus/free_drive/route/route_step_layout.h"
#include "menus/free_drive/stock/stock_step_layout.h"
#include "menus/trip_cards/trip_cards_layout.h"

namespace velmora {

using namespace theme;

namespace {

struct StepLook {
    const char* name;
    const char* key;
    const char* icon;
};

// Indexed by step number: entry 2, "From", gives the tab and the card of `fromroute` their name
// and label. A new step needs its entry at the matching place.
constexpr std::array<StepLook, kDriveSteps> kStepLooks{
    {{"Loco", "Loco", "train"},
     {"Coach", "COACH", "airline_seat_recline_normal"},
     {"From", "FROM", "trip_origin"},
     {"To", "TO", "place"},
     {"Weather", "WEATHER", "cloud"},
     {"Time", "TIME", "schedule"},
     {"Confirm", "CONFIRM", "task_alt"}}};

void addTabs(Node page, DriveScreenController& shell) {
    const Node tabs = column(page, "Tabs").width(kSideTabsWidth);
    for (std::size_t step = 0; step < kDriveSteps; ++step) {
        const auto [name, key, symbol] = kStepLooks[step];
        shell.DriveCategoryButtons[step] =
            tileButton(tabs, name + std::string("Tab"), key, symbol, 52).flex();
    }
}

void addSummary(Node body, DriveScreenController& shell) {
    const Node summary = topRow(body, "Summary");
    // Runs over six of the seven looks, as the last step confirms the trip and has no choice to
    // sum up.
    for (std::size_t step = 0; step < shell.topPanelCards.size(); ++step) {
        const StepLook& look = kStepLooks[step];
        const Node slot = box(summary, "Slot", kMist.withAlpha(0.45f), kRadius).flex();
        icon(slot, look.icon, 40).color(kGrey.withAlpha(0.6f));
        shell.topPanelCards[step] = summaryCard(slot, look.name + std::string("Summary"), look.key);
    }
}

}  // namespace

ScreenType& buildDriveScreen(Object& menu) {
    const Node screen = menuScreen(menu, "DriveScreen");
    auto& shell = screen.add<DriveScreenController>();
    const Node page = menuPage(screen).asRow(kMargin);
    addTabs(page, shell);
    const Node body = column(page, "Body", kMargin).flex();
    addSummary(body, shell);

    // Steps start hidden, which leaves it to the shell to show one at a time.
    const auto step = [&](const char* name) { return group(body, name).flex().hidden(); };
    ScreenType& train = buildTrainStep(step("TrainStep"));
    ScreenType& coach = buildCoachStep(step("CoachStep"));
    ScreenType& route = buildRouteStep(step("RouteStep"));
    ScreenType& conditions = buildConditionStep(step("ConditionStep"));
    // A shared component fills two slots: steps 2 and 3 both lead to `route`, which asks the
    // shell's `step()` whether it is choosing the origin or the destination.
    shell.SubMenuScreens = {train,
                            coach,
                            route,
                            route,
                            conditions,
                            conditions,
                            buildConfirmationStep(step("ConfirmationStep"))};
    return shell;
}

}  // namespace velmora
