#pragma once

#include <vector>

#include "content/frame/job.h"

namespace velmora {

/// A job that photographs each locomotive, coach set and payload for its card, from its models.
std::vector<Job> stockPictureJobs(const ContentFolders& folders);

}  // namespace velmora
