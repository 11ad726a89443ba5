#include "content/frame/source_files.h"

#include <algorithm>

#include "platform/assets/content_error.h"
#include "platform/storage/files.h"

namespace velmora {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
    if (!files::exists(file)) throw ContentError(file.string() + ": there is no such file");
    return std::string(asText(files::read(file)));
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> found;
    if (!fs::is_directory(folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) {
            found.push_back(entry.path());
        }
    }
    std::ranges::sort(found);
    return found;
}

}  // namespace velmora
