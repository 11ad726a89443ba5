#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/frame/job.h"

namespace velmora {

/// What the output folder remembers of a job's last success: the fingerprint of its inputs and the
/// files that it wrote.
class JobRecord {
public:
    JobRecord(std::filesystem::path output_folder, const std::string& job_name);

    /// The names of all jobs that have a record.
    static std::vector<std::string> recordedJobs(const std::filesystem::path& output_folder);

    /// Whether the job was last run on these inputs and all its files are still there.
    bool isCurrent(std::uint64_t input_fingerprint) const;
    /// Removes the record and the job's files.
    void erase();
    /// Puts `output` in the place of the job's earlier files.
    void replace(std::uint64_t input_fingerprint, const JobOutput& output);

private:
    std::filesystem::path output_folder;
    std::filesystem::path record_file;
    std::uint64_t fingerprint = 0;
    std::vector<std::string> files;
};

}  // namespace velmora
