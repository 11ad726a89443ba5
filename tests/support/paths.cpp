/*
 * Locates the checkout through a path fixed at compile time, and manages temporary folders.
 */
#include "support/paths.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace velmora::test {

std::filesystem::path sourceFolder() {
    return VELMORA_SOURCE_DIR;
}

std::filesystem::path fixture(const std::filesystem::path& name) {
    return sourceFolder() / "tests" / "fixtures" / name;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    // `mkdtemp` has replaced the X's in place, so `pattern` now holds the real name.
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace velmora::test
