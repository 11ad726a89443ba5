#pragma once

#include "core/app/screen_type.h"
#include "theme/theme.h"

namespace velmora {

ScreenType& buildConfirmationStep(theme::Node step);

/// The button that starts a trip, below the side of a confirmation page.
theme::Node beginButton(theme::Node side);

/// One vehicle from the side, above its weight.
void buildFormationCard(theme::Node formation, bool is_engine, int weight);

}  // namespace velmora
