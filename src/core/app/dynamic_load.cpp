/*
 * Switches scenes and runs the loading panel. The menu and the debriefing load directly; the drive
 * first saves the profile, resets the panel and raises an event, then starts a coroutine that
 * fills the bar and loads the scene midway. That coroutine hands over to a second one, which moves
 * the runner until the container is no longer active, so closing the panel is what ends it.
 */
#include "core/app/dynamic_load.h"

#include <fmt/format.h>

#include <array>

#include "core/localization/localization_manager.h"
#include "core/saves/player_data.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/timing.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "services/feature_manager.h"

namespace velmora {
namespace {

// Each sentence is itself the key passed to the localisation lookup, so rewording a tip here also
// changes its key.
constexpr std::array kTips{
    "Loco Permits and Location Permits can be unlocked using gems.",
    "Completion of every career scenario earns you XP which helps increase your Driver Level.",
    "Drive allows you to completely customize your scenario.",
    "Signing into Google Play Games allows your progress to be saved to leaderboard.",
};

constexpr int kPercentPerStep = 10;
// Compared for equality in the loading loop, so it has to be a multiple of the step: the bar
// passes through 50 in steps of 10, but would never meet 55.
constexpr int kLoadAtPercent = 50;
constexpr float kStepSeconds = 0.1f;
/// Real seconds for the runner to cross the line.
constexpr float kRunnerCrossing = 2.4f;

}  // namespace

void DynamicLoad::OpenScene(int scene) {
    if (scene == kMenuScene || scene == kDebriefingScene) scenes::load(scene);
    if (scene == kDriveScene) FeatureManager::reportingErrors([this] { openDrive(); });
}

void DynamicLoad::openDrive() {
    // Before the panel comes up, which a failed save would otherwise leave covering the screen.
    PlayerData::SerializedPlayerData();
    Initialize();
    driveOpening();
    loadingDescription->text = LocalizationManager::GetLocalizedValue(
        kTips.at(random::range(0, static_cast<int>(kTips.size()))));
    // A routine left from an earlier drive would otherwise go on writing to the bar and the runner
    // beside the new one.
    stopRoutines();
    startRoutine(LoadRoutine(kDriveScene));
}

Routine DynamicLoad::LoadRoutine(int scene) {
    // Eleven steps of 0.1 seconds each; the scene is requested on the sixth, about half a second
    // in.
    for (int percent = 0; percent <= 100; percent += kPercentPerStep) {
        showProgress(percent);
        if (percent == kLoadAtPercent) scenes::load(scene);
        co_await seconds(kStepSeconds);
    }
    startRoutine(keepRunning());
}

// The scenery settles for several seconds after the bar is full; the runner shows that it does.
Routine DynamicLoad::keepRunning() {
    runner->object().setActive(true);
    for (float crossed = 0; isShowing(); crossed += timing::realDelta() / kRunnerCrossing) {
        // Only the fraction counts, so the runner starts over at each whole crossing: after 3
        // seconds `crossed` is 3 / 2.4 = 1.25, which puts it a quarter of the way along.
        const float along = crossed - std::floor(crossed);
        runner->region = {{along, 0.5f}, {along, 0.5f}};
        co_await nextFrame();
    }
    runner->object().setActive(false);
}

void DynamicLoad::Initialize() {
    runner->object().setActive(false);
    showProgress(0);
    loadingDescription->text = "";
    container->setActive(true);
}

void DynamicLoad::CloseLoadingScreen() {
    container->setActive(false);
}

bool DynamicLoad::isShowing() const {
    return container->activeInHierarchy();
}

void DynamicLoad::showStatus(std::string_view key) {
    loadingDescription->text = LocalizationManager::GetLocalizedValue(key);
}

void DynamicLoad::showProgress(int percent) {
    progressBar->fill_amount = static_cast<float>(percent) / 100;
    progressPercent->text = fmt::format("{}%", percent);
}

}  // namespace velmora
