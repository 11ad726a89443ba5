#include "content/frame/source_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "content/frame/content_error.h"

namespace velmora {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace velmora
