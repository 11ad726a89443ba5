#include "presentation/hints/help_controller.h"

#include <fmt/core.h>

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "core/localization/measures.h"
#include "driving/end_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/scene/timing.h"
#include "platform/storage/preferences.h"
#include "platform/ui/queries.h"
#include "platform/ui/widget.h"
#include "presentation/pause/pause_menu_manager.h"
#include "theme/theme.h"

namespace velmora {
namespace {

constexpr float kMaskStartScale = 10;
constexpr float kMaskEndScale = 3.5f;
constexpr float kMaskShrinkRate = 12;
constexpr int kNotShown = 1;
/// The speeds, in km/h, that the braking hint aims for far from the stop and near it.
constexpr float kAimFarFromStop = 60;
constexpr float kAimNearStop = 30;
/// Speeds in miles an hour are rounded to this.
constexpr int kShownSpeedStep = 5;

/// Where the card stands, as shares of the screen: above the horizon, on the side away from the
/// control that it explains, so that the track ahead stays in view.
constexpr float kCardHeight = 0.7f;
constexpr float kCardBesideLeft = 0.315f;
constexpr float kCardBesideRight = 0.685f;

std::size_t indexOf(HelpType type) {
    return static_cast<std::size_t>(type);
}

/// The stem of the hint's text: a driver with a brake lever of their own is told to use it.
std::string textOf(const HelpData& hint) {
    const bool own_lever = !MainController::optionData.automaticBrake();
    const bool braking =
        std::string_view(hint.name) == HelpController::help[indexOf(HelpType::Braking)].name;
    if (braking && own_lever) {
        return fmt::format("{}Lever", hint.name);
    }
    return hint.name;
}

std::string keyOf(std::size_t hint) {
    return fmt::format("HelpDisplayed{}", hint);
}

}  // namespace

void HelpController::Initialize() {
    const bool first_drive = !preferences::has(keyOf(0));
    for (std::size_t i = 0; i < kHintCount; ++i) {
        if (first_drive) preferences::setInt(keyOf(i), kNotShown);
        HelpCalled[i] = preferences::getInt(keyOf(i)) == 0;
    }
    // A pause hides the hint, which then runs to its end at normal speed; the trip's end takes
    // it away.
    Game::hub().pauseMenuManager->pauseEvent.add(this, [this](bool paused) {
        if (!showing()) return;
        if (Game::hub().endController->stopping()) {
            focus.stop();
            container->setEnabled(false);
            return;
        }
        interrupted = true;
        resumed_frame = timing::frame();
        container->setEnabled(!paused);
    });
}

bool HelpController::isDue(HelpType type) const {
    return !HelpCalled[indexOf(type)] &&
           MainController::playerdata.simulationCompleted == help[indexOf(type)].level;
}

void HelpController::CryForHelp(HelpType type) {
    if (!isDue(type) || showing() || Game::hub().pauseMenuManager->is_pause) return;
    if (std::ranges::count(postponed, type) > 0) return;
    if (!tryToShow(type)) postponed.push_back(type);
}

void HelpController::Update() {
    std::erase_if(postponed, [this](HelpType type) { return HelpCalled[indexOf(type)]; });
    for (const HelpType type : postponed) {
        if (showing() || Game::hub().pauseMenuManager->is_pause) return;
        if (isDue(type)) tryToShow(type);
    }
}

bool HelpController::tryToShow(HelpType type) {
    if (MainController::dynamicLoad->isShowing() || Game::hub().endController->stopping()) {
        return false;
    }
    const HelpData& hint = help[indexOf(type)];
    const std::vector<Ref<Object>> shown = ui::shownObjects();
    const auto target = std::ranges::find_if(
        shown, [&](const Ref<Object>& widget) { return widget->name == hint.position; });
    if (target == shown.end()) return false;

    HelpCalled[indexOf(type)] = true;
    preferences::setInt(keyOf(indexOf(type)), 0);
    interrupted = false;
    focus = startRoutine(HelpFocus(hint, *target));
    return true;
}

Routine HelpController::HelpFocus(HelpData hint, Ref<Object> target) {
    textContent->setActive(false);
    container->setEnabled(true);
    ui::centreOn(*MaskImage, *target);
    placeCard(*target);
    for (float scale = kMaskStartScale; scale > kMaskEndScale;) {
        scale = moveTowards(scale, kMaskEndScale, kMaskShrinkRate * timing::delta());
        MaskImage->setLocalScale(Vec3(scale));
        co_await nextFrame();
    }

    if (!interrupted) timing::setScale(hint.timeScale);
    logo->sprite = hint.icon;
    header->text = LocalizationManager::GetLocalizedValue(fmt::format("ZRL_Hint{}", hint.name));
    // Figures of speed in a hint are in km/h, and shown in the player's unit.
    description->text = localisedFormat(fmt::format("ZRL_Hint{}Text", textOf(hint)),
                                        measures::speedFigure(kAimFarFromStop, kShownSpeedStep),
                                        measures::speedFigure(kAimNearStop, kShownSpeedStep));
    pressNote->setActive(hint.duration == HelpDisplayDuration::Event);
    textContent->setActive(true);

    if (hint.duration == HelpDisplayDuration::Constant) {
        co_await seconds(1);
    } else {
        // It ends as the finger lifts, which is also when buttons act: so not at the press that
        // pauses or resumes the drive.
        while (!input::pointerReleased() || Game::hub().pauseMenuManager->is_pause ||
               timing::frame() <= resumed_frame) {
            co_await nextFrame();
        }
    }
    close();
}

void HelpController::placeCard(const Object& target) {
    const bool target_on_right =
        ui::screenRect(target).centre().x > static_cast<float>(screen::size().x) / 2;
    const Vec2 middle{target_on_right ? kCardBesideLeft : kCardBesideRight, kCardHeight};
    textContent->component<Widget>()->region = {middle, middle};
}

void HelpController::close() {
    timing::setScale(1);
    container->setEnabled(false);
}

}  // namespace velmora
