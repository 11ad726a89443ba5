#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/base/bytes.h"

namespace velmora {

/// JSON of at most `deepest` levels of objects or arrays below the top one. Deeper nesting is
/// refused as it is parsed, so that none of it is ever held; what is refused or malformed comes
/// back discarded.
nlohmann::json parseShallowJson(ByteView bytes, int deepest);

}  // namespace velmora
