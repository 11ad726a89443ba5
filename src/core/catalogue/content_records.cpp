/*
 * Applies the component macro to the catalogue's record types and holder types alike, one line for
 * each class that the header declares.
 */
#include "core/catalogue/content_records.h"

#include "platform/assets/component_type.h"

namespace velmora {

VELMORA_COMPONENT(EngineClass);
VELMORA_COMPONENT(CoachClass);
VELMORA_COMPONENT(ConditionClass);
VELMORA_COMPONENT(PayLoadClass);
VELMORA_COMPONENT(RouteClass);
VELMORA_COMPONENT(EngineInfo);
VELMORA_COMPONENT(ConditionInfo);
VELMORA_COMPONENT(PayLoadInfo);
VELMORA_COMPONENT(CoachInfo);

}  // namespace velmora
