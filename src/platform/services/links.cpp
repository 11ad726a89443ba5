/*
 * Checks the start of a link against a fixed list, then passes the text unchanged to the one
 * opener held for the whole program.
 */
#include "platform/services/links.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/base/log.h"

namespace velmora::links {
namespace {

constexpr std::array<std::string_view, 4> kSchemes{"https://", "http://", "mailto:", "file://"};

std::function<bool(const std::string&)> current_opener;

}  // namespace

bool open(const std::string& url) {
    // The comparison is exact, so a leading space or a scheme in capitals gets the link refused.
    if (std::ranges::none_of(kSchemes, [&](auto scheme) { return url.starts_with(scheme); })) {
        log::warning("Not a link that can be opened: \"{}\"", url);
        return false;
    }
    // Calling an empty `std::function` would throw, so it is tested first.
    return current_opener && current_opener(url);
}

void setOpener(std::function<bool(const std::string& url)> opener) {
    current_opener = std::move(opener);
}

}  // namespace velmora::links
