/*
 * Fills a test meter with random experience, apart from the profile. A key press starts a routine
 * that counts up to the end of the current level, stores the points reached, and starts itself
 * again with whatever is left over.
 */
#include "progression/debriefing/xp_meter_range.h"

#include <fmt/format.h>

#include "core/localization/localization_manager.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "progression/debriefing/trip_payout.h"

namespace velmora {
namespace {

constexpr int kLeastEarned = 453;
constexpr int kMostEarned = 922;

void showLevel(Text& text, int level) {
    text.text = LocalizationManager::GetLocalizedValue("LEVEL") + " " + std::to_string(level);
}

}  // namespace

int XPMeterRange::getRange() const {
    // The qualifier is needed because this method hides the free function of the same name.
    return velmora::getRange(driverLevel);
}

void XPMeterRange::Start() {
    show(preferences::getInt(kStoredXp));
    showLevel(*driverLevelText, driverLevel);
}

void XPMeterRange::Update() {
    if (!settings().debugKeys || !input::keyPressed(input::Key::M)) return;
    card->setActive(true);
    startRoutine(
        FixRange(random::range(kLeastEarned, kMostEarned + 1), preferences::getInt(kStoredXp)));
}

void XPMeterRange::show(int value) {
    text->text = localisedFormat("ZRL_ExperienceOfRange", value, getRange());
}

Routine XPMeterRange::FixRange(int earnedXP, int previousXP) {
    currentXP = previousXP;
    // A sum that exactly fills the bar stays on this level. From 0 at level 1, 453 points fill
    // 150, then 300 at level 2, and leave 3 at level 3.
    if (earnedXP + previousXP > getRange()) {
        targetXP = getRange();
        futureTargetXP = previousXP + earnedXP - getRange();
    } else {
        targetXP = previousXP + earnedXP;
        futureTargetXP = 0;
    }
    while (currentXP <= targetXP) {
        show(currentXP);
        ++currentXP;
        co_await nextFrame();
    }
    // The loop ends one point past the target, so the value is set back before it is stored.
    currentXP = targetXP;
    show(currentXP);
    preferences::setInt(kStoredXp, currentXP);
    if (futureTargetXP != 0) {
        ++driverLevel;
        showLevel(*driverLevelText, driverLevel);
        startRoutine(FixRange(futureTargetXP, 0));
    }
}

}  // namespace velmora
