#pragma once

#include <vector>

#include "content/frame/job.h"

namespace velmora {

/// A job that photographs the built-in route for the main menu's backdrop: the line at a station
/// in its countryside, under a morning sky.
std::vector<Job> menuBackdropJobs(const ContentFolders& folders);

}  // namespace velmora
