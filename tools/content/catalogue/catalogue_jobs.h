#pragma once

#include "content/frame/job.h"

namespace velmora {

/// The language files, and the catalogue with its permits.
std::vector<Job> catalogueJobs(const ContentFolders& folders);

}  // namespace velmora
