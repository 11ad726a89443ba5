/*
 * Reads the command line, builds the content and, if asked, photographs the routes afterwards.
 * Failures of either stage are printed to stderr and end in a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "content/frame/job_runner.h"
#include "content/pictures/route_views.h"
#include "content/steps.h"

namespace {

int build(const velmora::ContentFolders& folders, int threads) {
    const auto report = velmora::runJobs(velmora::contentJobs(folders), folders, threads);
    if (!report.built.empty()) fmt::print("-- Content built: {}\n", fmt::join(report.built, " "));
    // Jobs that failed are gathered in the report, so what was built is still listed before the
    // errors.
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    velmora::ContentFolders folders{.source = ".", .output = "build"};
    auto threads = static_cast<int>(std::thread::hardware_concurrency());

    CLI::App app("Turns content/ into Velmora's built-in resources and downloadable packages.");
    app.add_option("--source", folders.source, "The root of the checkout")
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", folders.output, "The folder that gets data/ and mirror/");
    app.add_option("-j,--jobs", threads, "How many jobs run at once");
    std::filesystem::path views;
    app.add_option("--views", views,
                   "After the build, photograph each route's views into this folder for review");
    // Returns from main() by itself after --help or a bad option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        const int built = build(folders, threads);
        // The views show built scenery, so they are skipped when any job reported an error.
        if (built != EXIT_SUCCESS || views.empty()) return built;
        fmt::print("-- Route views: {}\n", velmora::photographRouteViews(folders, views));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Catches what is thrown outside the report, such as while the list of jobs is put
        // together.
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
