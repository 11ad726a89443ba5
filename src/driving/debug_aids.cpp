/*
 * Four small tools that share no state and do not call one another. Three of them read their key
 * through pressed(), which holds the check of the `debugKeys` setting, and two look into the
 * permits of the main controller. What they find goes to the log, to an animator's parameter or to
 * a card on the screen.
 */
#include "driving/debug_aids.h"

#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/graphics/motion/animator.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/permits/permit_controller.h"

namespace velmora {
namespace {

constexpr int kListLength = 10;
constexpr std::size_t kMostSuggested = 6;

bool pressed(input::Key key) {
    return settings().debugKeys && input::keyPressed(key);
}

}  // namespace

void GameDataController::Start() {
    for (int i = 0; i < kListLength; ++i) data.push_back(i);
}

void GameDataController::Update() {
    if (!pressed(input::Key::A)) return;
    // Goes in front of the 0 to 9 from Start, so after the first press the list reads 10, 0, 1 and
    // on to 9. It grows by one with each press.
    data.insert(data.begin(), kListLength);
    log::info("{}", data.front());
}

void Testing::Update() {
    if (pressed(input::Key::S)) Data();
}

void Testing::Data() {
    const PermitController& permits = *MainController::permitController;
    unusedPermit.clear();
    // Takes the first permit that the controller returns for a category; a category with none adds
    // nothing. Six categories are asked, so the list holds six ids at the most.
    const auto firstOf = [&](PermitCategory category) {
        const PermitController::Permits open = permits.GetNotAvailablePermitsByCategory(category);
        if (!open.empty() && unusedPermit.size() < kMostSuggested)
            unusedPermit.push_back(open.front()->permitId);
    };
    firstOf(PermitCategory::Location);
    firstOf(PermitCategory::Driving);
    permits.DebrefyingPermitBuydata();
    for (const PermitCategory category : {PermitCategory::Feature, PermitCategory::Loco,
                                          PermitCategory::Payload, PermitCategory::Camera})
        firstOf(category);
    for (const int id : unusedPermit) log::info("unused permit {}", id);
}

void AnimatorAccess::Start() {
    animator = findComponent<Animator>();
    position = object().localPosition();
}

void AnimatorAccess::Update() {
    using input::Key;
    // keyReleased goes around pressed(), so the setting is checked here. Without an animator there
    // is nothing to set.
    if (!settings().debugKeys || !animator) return;
    for (const auto& [key, value] : {std::pair{Key::Digit0, 0}, std::pair{Key::Digit1, 1},
                                     std::pair{Key::Digit2, 2}, std::pair{Key::Digit3, 3}}) {
        if (input::keyReleased(key)) animator->parameter = value;
    }
}

void PermitFloat::Awake() {
    panel->setActive(false);
    buy->onClick.add(this, [this] { panel->setActive(false); });
}

void PermitFloat::Update() {
    if (!pressed(input::Key::D)) return;
    const PermitController::Permits& all = MainController::permitController->permits;
    if (all.empty()) return;
    // The upper bound is 30, or the number of permits if that is less: with 12 permits it is 12.
    // An empty list has been turned away above.
    const int picked = random::range(0, std::min(kPicked, static_cast<int>(all.size())));
    const Permit& permit = *all.at(static_cast<std::size_t>(picked));
    const int price =
        PermitController::BaseCreditsDataCredits(static_cast<float>(permit.baseCreditValue));
    permitName->text = LocalizationManager::GetLocalizedValue(permit.name());
    permitCategory->text = LocalizationManager::GetLocalizedValue(nameOf(permit.permitCategory)) +
                           " " + LocalizationManager::GetLocalizedValue("Permit");
    creditPrice->text = std::to_string(price);
    creditRing->setActive(price < MainController::playerdata.availableCredits);
    panel->setActive(true);
}

}  // namespace velmora
