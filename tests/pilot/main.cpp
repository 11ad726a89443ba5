/*
 * Turns the command line into one run or a batch of runs and reports success through the exit
 * code. Parsing fills the shared options and picks a command; runSeed then prepares folder, random
 * seed, window and settings before it calls that command. With a range of seeds, runSeeds forks a
 * process for each one, so that the runs do not share the game's global state, and collects their
 * exit statuses.
 */
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "core/app/main_controller.h"
#include "pilot/command.h"
#include "platform/base/random.h"
#include "platform/graphics/quality.h"
#include "platform/graphics/screen.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "presentation/display/check_frame_rate.h"
#include "support/paths.h"

namespace velmora::pilot {
namespace {

/// An asked quality is stored as the player's own choice, which the first drive's check of the
/// frame rate leaves as it is. The top level also casts shadows.
void writeSettings(const Options& options) {
    // Returns before anything is loaded or saved, so without these two options the stored settings
    // stay untouched.
    if (!options.quality && !options.language) return;
    OptionsData::DeSerializeOptionData();
    OptionsData& settings = MainController::optionData;
    settings.language = options.language.value_or(settings.language);
    if (options.quality) {
        std::vector<GraphicsData>& rows = settings.graphicsData;
        // Grows the list to two rows but never shrinks it: 0 rows become 2, and 5 stay 5.
        rows.resize(std::max<std::size_t>(rows.size(), 2));
        rows[static_cast<std::size_t>(graphicsType::graphicsType)].graphicsButton =
            *options.quality;
        if (*options.quality == quality::kLevels - 1) {
            rows[static_cast<std::size_t>(graphicsType::shadow)].graphicsToggle = false;
        }
        preferences::setInt(CheckFrameRate::kChosenKey, 1);
    }
    OptionsData::SerializedOptionsData();
}

bool runSeed(const Command::Run& run, const Options& options) {
    try {
        // Stays in scope until the run returns, because the game may use the folder for that long.
        const test::TemporaryFolder temporary;
        // The data folder must be set before the settings are loaded and saved below.
        folders::setUserData(options.data.empty() ? temporary.path() : options.data);
        random::seed(options.seed);
        screen::setSize({options.width, options.height});
        writeSettings(options);
        return run(options);
    } catch (const std::exception& failure) {
        std::cerr << fmt::format("seed {}: {}\n", options.seed, failure.what());
        return false;
    }
}

int usableCores() {
    cpu_set_t cores;
    // Counts the cores that this process may run on, which can be fewer than the machine has. On
    // failure, 1 makes the seeds run one after another.
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

/// Gives the seed folders of its own below those that were named.
bool startProcess(const Command::Run& run, Options options, int seed) {
    const pid_t process = fork();
    // The parent leaves here, with false when the fork failed. Only the child goes on, and it
    // exits below without returning to the loop in runSeeds.
    if (process != 0) return process > 0;
    options.seed = seed;
    for (std::filesystem::path* folder : {&options.data, &options.shots}) {
        // Seed 7 with pictures in "out" writes to "out/7". An empty path must stay empty, as that
        // asks for a temporary folder or for no pictures.
        if (!folder->empty()) *folder /= std::to_string(seed);
    }
    std::exit(runSeed(run, options) ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool nextProcessSucceeds() {
    int status = 0;
    if (wait(&status) < 0) return false;
    if (WIFSIGNALED(status)) std::cerr << "a run ended by signal " << WTERMSIG(status) << '\n';
    // Zero means a normal exit with success; a failed run and a signal both give another value.
    return status == 0;
}

bool runSeeds(const Command::Run& run, const Options& options) {
    bool all_well = true;
    int running = 0;
    for (int seed = options.seed; seed <= *options.last_seed; ++seed) {
        // Waits for a free core before the next start. With two cores and seeds 1 to 3, seed 3
        // starts once either of the first two has ended. The &= does not short-circuit, so
        // children are still collected after a failure.
        for (; running >= usableCores(); --running) all_well &= nextProcessSucceeds();
        const bool started = startProcess(run, options, seed);
        running += started;
        all_well &= started;
    }
    for (; running > 0; --running) all_well &= nextProcessSucceeds();
    return all_well;
}

}  // namespace
}  // namespace velmora::pilot

int main(int argc, char** argv) {
    using namespace velmora::pilot;
    CLI::App app("Plays Velmora the way a person does");
    app.require_subcommand(1);
    Options options;
    Command::Run chosen;
    for (const auto& [name, command] : Command::all()) {
        CLI::App& subcommand = *app.add_subcommand(name, command->description);
        options.declare(subcommand);
        // The command declares its options now, but its run is stored only if its subcommand is
        // parsed. Exactly one is required, so chosen is set once parsing succeeds.
        subcommand.callback([&chosen, run = command->declare(subcommand)] { chosen = run; });
    }
    CLI11_PARSE(app, argc, argv);
    const bool all_well = options.last_seed ? runSeeds(chosen, options) : runSeed(chosen, options);
    return all_well ? EXIT_SUCCESS : EXIT_FAILURE;
}
