#include "core/localization/localized_text.h"

#include "platform/assets/component_type.h"

namespace velmora {

VELMORA_COMPONENT(LocalizedText);

}  // namespace velmora
