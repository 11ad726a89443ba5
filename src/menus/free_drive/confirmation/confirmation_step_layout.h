#pragma once

#include "core/app/screen_type.h"
#include "theme/theme.h"

namespace velmora {

ScreenType& buildConfirmationStep(theme::Node step);

/// One vehicle from the side, above its weight.
void buildFormationCard(theme::Node formation, bool is_engine, int weight);

}  // namespace velmora
