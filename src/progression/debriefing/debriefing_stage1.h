#pragma once

#include "progression/debriefing/debriefing_screen_controller.h"

namespace velmora {

/// One score circle.
struct ScoreClass {
    Ref<Object> scoreParent;
    Ref<Text> scoreText;
    Ref<Image> ring;
};

/// The results page: the journey in a sentence, a career trip's agendas, and the scores.
class DebriefingStage1 : public ScreenType {
public:
    Ref<Text> journeyInfo;
    Ref<Object> agendaBlock;
    Ref<Text> totalTargets;
    Ref<Object> objectiveContentArea;
    /// By `ScoreType`.
    std::array<ScoreClass, 4> scores;
    ScoreClass total;

    void onOpen() override;
    void onNextButtonPressed() override;

private:
    Routine Stage1();
    Routine initiateAgendaCards();
    Routine ScoreGathering();
};

}  // namespace velmora
