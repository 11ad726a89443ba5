#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// UTF-8 text in capitals, whatever its alphabet; "ß" becomes "SS".
std::string toUpperCase(std::string_view text);

}  // namespace velmora
