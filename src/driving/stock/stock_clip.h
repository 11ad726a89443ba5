#pragma once

#include <string>

namespace velmora {

/// The name of the one clip of each animated part of the rolling stock.
inline const std::string kStockClip = "Take 001";

}  // namespace velmora
