#pragma once

#include <filesystem>

namespace velmora::test {

/// The root of the checkout, for `content/`.
std::filesystem::path sourceFolder();
/// A file under `tests/fixtures/`.
std::filesystem::path fixture(const std::filesystem::path& name);

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace velmora::test
