/*
 * Destroys the component at start when the preference is 0 or missing.
 */
#include "presentation/display/auto_hide_cvn.h"

#include "platform/storage/preferences.h"

namespace velmora {

void AutoHideCVN::Start() {
    if (preferences::getInt("gameplay3", 0) == 0) destroy(Ref<Component>(this));
}

}  // namespace velmora
