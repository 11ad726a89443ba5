#pragma once

#include <string>
#include <string_view>

/// Base64 in the padded standard alphabet of RFC 4648.
namespace velmora::base64 {

std::string encode(std::string_view bytes);
/// Passes over white space. Throws `std::invalid_argument` for anything else that is not Base64.
std::string decode(std::string_view text);

}  // namespace velmora::base64
