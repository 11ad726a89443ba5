/*
 * Replays a payout that the profile has already received. One routine reveals the blocks, then
 * runs the bar once per level reached, moving the header's level and gems along with it. The
 * figures come from the payout's "before" values, not from the live profile, which already stands
 * at the end result.
 */
#include "progression/debriefing/debriefing_stage2.h"

#include <fmt/core.h>
#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/permits/permit_controller.h"

namespace velmora {

namespace {

constexpr float kPauseBetweenBlocks = 0.1f;
constexpr int kXpPerFrame = 30;

}  // namespace

void DebriefingStage2::onOpen() {
    startRoutine(Stage2(DebriefController::dbControl->payout));
}

void DebriefingStage2::onNextButtonPressed() {
    // The next page sells permits, so the header has to tell the truth from here on.
    stopRoutines();
    // The playback has to be stopped by now, since its next level would write its own figures over
    // this header.
    DebriefingScreenController& frame = *DebriefController::dbControl;
    frame.showProfile(MainController::playerdata.driverLevel,
                      MainController::playerdata.availableGems);
    frame.ShowSubScreen(DebriefingSubScreenNames::Stage3);
    MainController::permitController->PermitSerialize();
}

Routine DebriefingStage2::Stage2(TripPayout payout) {
    totalXPGained->text = std::to_string(payout.xp);
    showBar(payout.level_before, payout.xp_before);
    for (const Ref<Widget>& block : stage2Objects) {
        block->alpha = 1;
        co_await seconds(kPauseBetweenBlocks);
    }

    int from_xp = payout.xp_before;
    int to_xp = payout.xp_before + payout.xp;
    // Runs once more than there are rises, the last time for the bar that stays partly filled.
    // With 250 points at level 2 and 400 earned, it goes from 250 to 300, then at level 3 from 0
    // to 350.
    for (int rises = 0; rises <= payout.level_rises; ++rises) {
        const int level = payout.level_before + rises;
        showGems(payout, rises);
        co_await FixRange(level, from_xp, std::min(to_xp, getRange(level)));
        from_xp = 0;
        to_xp -= getRange(level);
    }
}

Routine DebriefingStage2::FixRange(int level, int from_xp, int to_xp) {
    for (int xp = from_xp; xp < to_xp; xp += kXpPerFrame) {
        showBar(level, xp);
        co_await nextFrame();
    }
    // Draws the exact end, which steps of 30 can miss: from 250 to 300 the loop shows 250 and 280.
    // With nothing earned, this is the only drawing.
    showBar(level, to_xp);
}

void DebriefingStage2::showBar(int level, int xp) {
    currentDriverLevel->text = std::to_string(level);
    nextDriverLevel->text = std::to_string(level + 1);
    progressBar->fill_amount = static_cast<float>(xp) / static_cast<float>(getRange(level));
    progressValue->text = localisedFormat("ZRL_ExperienceOfRange", xp, getRange(level));
}

void DebriefingStage2::showGems(const TripPayout& payout, int rises) {
    const int earned = payout.trip_gems + rises;
    finishgems->text = std::to_string(payout.trip_gems);
    levelUp->text = std::to_string(rises);
    totalgem->text = std::to_string(earned);
    DebriefController::dbControl->showProfile(payout.level_before + rises,
                                              payout.gems_before + earned);
}

}  // namespace velmora
