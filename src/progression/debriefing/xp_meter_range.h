#pragma once

#include "platform/scene/component.h"

namespace velmora {

class Text;

/// A meter for trying the experience bar in the debriefing: with the debug keys, each press of M
/// fills it by a random amount from the stored "prevxp", one point a frame, rising levels of its
/// own. It changes nothing of the profile.
class XPMeterRange : public Component {
public:
    static constexpr auto kStoredXp = "prevxp";

    int currentXP = 0;
    int targetXP = 0;
    int futureTargetXP = 0;
    int driverLevel = 1;
    Ref<Object> card;
    Ref<Text> text;
    Ref<Text> driverLevelText;

    int getRange() const;

    Routine FixRange(int earnedXP, int previousXP);

private:
    void Start() override;
    void Update() override;
    void show(int value);
};

/// Adds the meter, hidden, above the debriefing; in xp_meter_range_layout.cpp.
void addXPMeter(Object& parent);

}  // namespace velmora
