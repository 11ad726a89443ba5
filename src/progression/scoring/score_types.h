#pragma once

#include "platform/base/enum_names.h"

namespace velmora {

/// The score channels of a trip.
VELMORA_NAMED_ENUM(ScoreType, accuracy, timeliness, penalty, comfort);
/// The grade of a stop, and the one that an agenda asks for.
VELMORA_NAMED_ENUM(ScoreLevel, Average, Good, Great, Perfect, Null);

}  // namespace velmora
