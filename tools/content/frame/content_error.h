#pragma once

#include <stdexcept>

namespace velmora {

/// A mistake in the authored content. Its text names the file and the entry.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace velmora
