#pragma once

#include <vector>

#include "content/frame/job.h"

namespace velmora {

/// A job "routes/KEY" for each description in `content/routes/`.
std::vector<Job> routeJobs(const ContentFolders& folders);

}  // namespace velmora
