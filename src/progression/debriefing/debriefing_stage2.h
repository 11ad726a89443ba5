#pragma once

#include <vector>
#include "progression/debriefing/debriefing_screen_controller.h"

namespace velmora {

class Widget;

/// The experience page. It plays back the payout: the blocks appear one by one, then the bar runs
/// up, through each rise of the driver level.
class DebriefingStage2 : public ScreenType {
public:
    /// Transparent at first, so that none moves when the next appears.
    std::vector<Ref<Widget>> stage2Objects;
    Ref<Text> finishgems;
    Ref<Text> levelUp;
    Ref<Text> totalgem;
    Ref<Text> totalXPGained;
    Ref<Text> progressValue;
    Ref<Text> currentDriverLevel;
    Ref<Text> nextDriverLevel;
    Ref<Image> progressBar;

    void onOpen() override;
    void onNextButtonPressed() override;

private:
    Routine Stage2(TripPayout payout);
    Routine FixRange(int level, int from_xp, int to_xp);
    void showBar(int level, int xp);
    void showGems(const TripPayout& payout, int rises);
};

}  // namespace velmora
