/*
 * Gives the content build its file access: whole files as strings, and sorted recursive listings.
 */
#include "content/frame/source_files.h"

#include <algorithm>

#include "platform/assets/content_error.h"
#include "platform/storage/files.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

/// Far more than any authored file, sound or picture of the content needs.
constexpr std::size_t kLargestSource = std::size_t{512} << 20;

}  // namespace

std::string readBytes(const fs::path& file) {
    if (!files::exists(file)) throw ContentError(file.string() + ": there is no such file");
    return std::string(asText(files::read(file, kLargestSource)));
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> found;
    // A missing folder counts as empty, where the iterator would throw; `JobRecord::recordedJobs`
    // relies on this before the first build has made its folder.
    if (!fs::is_directory(folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) {
            found.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order, and the job runner's fingerprints hash files in the
    // order given here.
    std::ranges::sort(found);
    return found;
}

}  // namespace velmora
