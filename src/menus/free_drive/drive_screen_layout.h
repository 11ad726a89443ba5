/*
 * Declares the call that builds the free-drive shell with its steps.
 */
#pragma once

#include "core/app/screen_type.h"

namespace velmora {

ScreenType& buildDriveScreen(Object& menu);

}  // namespace velmora
