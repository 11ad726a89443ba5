#pragma once

#include <vector>

#include "content/frame/job.h"

namespace velmora {

/// For each route, a job that photographs its stations for their cards.
std::vector<Job> stationPictureJobs(const ContentFolders& folders);

}  // namespace velmora
