#pragma once

#include <vector>

#include "content/frame/job.h"

namespace velmora {

/// The jobs of every step of the content build. Listing them is cheap: the work is in `Job::run`.
std::vector<Job> contentJobs(const ContentFolders& folders);

}  // namespace velmora
