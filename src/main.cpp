/*
 * Starts the desktop game: it reads the command line, applies the settings, then opens the window
 * and runs the engine from the boot scene. An exception that reaches main() is printed and becomes
 * exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "core/app/scene_index.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/scene/scenes.h"
#include "platform/services/adverts.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"
#include "services/house_adverts.h"

namespace velmora {
namespace {

constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

struct Options {
    std::string data;
    std::string config;
    std::vector<int> size{1280, 720};
    bool fullscreen = false;
    bool verbose = false;
};

// The parser keeps references to the fields of `options`, which must therefore stay alive until
// parsing is done.
void declare(CLI::App& app, Options& options) {
    app.add_option("--data", options.data,
                   "Folder for saves and downloads (default: $XDG_DATA_HOME/velmora)")
        ->type_name("DIR");
    app.add_option("--config", options.config,
                   "Settings file (default: $XDG_CONFIG_HOME/velmora/settings.json, if present)")
        ->type_name("FILE");
    // The text is split at the x and each half is checked by itself: 1280x720 gives {1280, 720},
    // while 1280x200 is refused because 200 is below 240.
    app.add_option("--size", options.size, "Size of the window (default: 1280x720)")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(kShortestSide, kLongestSide))
        ->option_text("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the whole display");
    app.add_flag("--verbose", options.verbose, "Log what the game does, not only what goes wrong");
}

void configure(const Options& options) {
    if (options.verbose) log::setThreshold(log::Level::info);
    if (!options.data.empty()) folders::setUserData(options.data);
    const std::filesystem::path usual_config = folders::userConfig() / "settings.json";
    // A file named by the user is read without testing that it exists; the usual one is optional
    // and skipped when absent.
    if (!options.config.empty()) {
        settings() = Settings::read(options.config);
    } else if (files::exists(usual_config)) {
        settings() = Settings::read(usual_config);
    }
    random::seed(std::random_device{}());
    adverts() = std::make_unique<HouseAdverts>();
}

void play(const Options& options) {
    configure(options);
    // The engine uses the backend, so the backend is declared first and destroyed last.
    DesktopBackend backend({options.size.at(0), options.size.at(1)}, options.fullscreen);
    Engine engine(backend);
    scenes::load(kBootScene);
    engine.run();
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    try {
        CLI::App app("Velmora, a railway driving game");
        velmora::Options options;
        velmora::declare(app, options);
        // The macro returns from main() by itself on a parse error or a request for help, so
        // play() is not reached.
        CLI11_PARSE(app, argc, argv);
        velmora::play(options);
    } catch (const std::exception& failure) {
        std::cerr << "velmora: " << failure.what() << '\n';
        return 1;
    }
}
