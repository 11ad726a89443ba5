#pragma once

#include <string>
#include <vector>

#include "content/frame/job.h"

namespace velmora {

struct BuildReport {
    /// The jobs that ran and succeeded; the others were up to date, failed or waited for a failure.
    std::vector<std::string> built;
    std::vector<std::string> errors;
};

/// Brings the output folder up to date: runs, on up to `threads` threads, each job whose inputs
/// have changed, and removes the files of jobs that no longer exist.
BuildReport runJobs(const std::vector<Job>& jobs, const ContentFolders& folders, int threads);

}  // namespace velmora
