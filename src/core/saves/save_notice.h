#pragma once

#include <string>

#include "platform/storage/save_problems.h"

namespace velmora {

/// What the player reads when a file of theirs cannot be saved or read, in their language.
std::string saveNotice(const save_problems::Problem& problem);

}  // namespace velmora
