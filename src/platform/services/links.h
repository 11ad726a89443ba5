#pragma once

#include <functional>
#include <string>

/// Hands links to the player's browser or mail program.
namespace velmora::links {

/// Only https, http, mailto and file links are opened; any other is logged and refused.
bool open(const std::string& url);

/// For back ends and tests. With no opener, links go nowhere.
void setOpener(std::function<bool(const std::string& url)> opener);

}  // namespace velmora::links
