/*
 * Registers the two component types that describe a route's scenery.
 */
#include "driving/scenery/station_assets.h"

#include "platform/assets/component_type.h"

namespace velmora {

VELMORA_COMPONENT(AssetDetail);
VELMORA_COMPONENT(StationAssets);

}  // namespace velmora
