#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace CLI {
class App;
}

namespace velmora::pilot {

/// What every command of the pilot takes.
struct Options {
    int seed = 1;
    /// With `--seeds`: a process runs for each seed from `seed` to this one.
    std::optional<int> last_seed;
    /// Empty for a new temporary folder.
    std::filesystem::path data;
    float fps = 60;
    std::optional<int> quality;
    int width = 1280;
    int height = 720;
    /// An index into the game's languages.
    std::optional<int> language;
    /// Empty when no pictures are wanted.
    std::filesystem::path shots;

    void declare(CLI::App& command);
};

}  // namespace velmora::pilot
