#pragma once

#include <stdexcept>

namespace velmora {

/// A resource, package or settings file that is missing or malformed. The text says where.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace velmora
