/*
 * Declares the builders of the plant models, which `standardProps` calls in the order of `Prop`.
 */
#pragma once

#include "content/routes/scenery/models/props.h"

namespace velmora {

PropModel oakModel();
PropModel poplarModel();
PropModel spruceModel();
PropModel larchModel();
PropModel pineModel();
PropModel bushModel();
PropModel tuftModel();
PropModel flowersModel();

}  // namespace velmora
