/*
 * Gives access to the settings through one builder, which returns the shell as a plain
 * `ScreenType`.
 */
#pragma once

#include "core/app/screen_type.h"

namespace velmora {

ScreenType& buildSettingsScreen(Object& menu);

}  // namespace velmora
