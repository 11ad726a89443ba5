#include "menus/settings/language_selection.h"

#include "core/app/main_controller.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "services/feature_manager.h"

namespace velmora {

void LanguageSelection::Initiate() {
    FeatureManager::reportingErrors([this] {
        MainController::optionData.language = 0;
        container->setActive(true);
        // First, so that a settings file that cannot be written does not keep the player here.
        choice.confirm->onClick.add(this, [this] { awaitingResponse = false; });
        choice.listen();
        // English stands chosen until another is pressed, so it is shown so.
        choice.markStored();
        // Last, so that a picker that failed to show does not hold up the start.
        awaitingResponse = true;
    });
}

}  // namespace velmora
