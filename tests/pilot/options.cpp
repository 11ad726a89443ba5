/*
 * Binds the shared command-line options to the fields of an Options object and checks their values
 * during parsing. Plain options write straight to a field, while seed ranges and window sizes pass
 * through addPair, which splits the text and hands both numbers to a setter that may still refuse
 * them.
 */
#include "pilot/options.h"

#include <CLI/CLI.hpp>

#include "core/localization/localization_manager.h"
#include "platform/graphics/quality.h"

namespace velmora::pilot {
namespace {

/// Adds an option that takes two whole numbers joined by `separator`.
CLI::Option* addPair(CLI::App& command, const std::string& name, const std::string& separator,
                     std::function<void(int, int)> use, const std::string& description) {
    // Captures by copy, because the parser keeps this function and calls it after addPair has
    // returned.
    const auto parse = [=](const std::string& text) {
        const std::size_t split = text.find(separator);
        int first = 0;
        int second = 0;
        // The missing separator is tested first, so the text is cut only at a real position.
        // "1280x720" splits at 4 into 1280 and 720; a part that is no whole number is refused.
        if (split == text.npos || !CLI::detail::lexical_cast(text.substr(0, split), first) ||
            !CLI::detail::lexical_cast(text.substr(split + separator.size()), second)) {
            throw CLI::ValidationError(name, "expected two numbers joined by " + separator);
        }
        use(first, second);
    };
    return command.add_option_function<std::string>(name, parse, description);
}

std::map<std::string, int> languageCodes() {
    std::map<std::string, int> codes;
    for (int index = 0; const std::filesystem::path file : LocalizationManager::languageName) {
        // The code is the file name without its extension, and the index is the file's place in
        // the game's list, so that order must be kept.
        codes[file.stem()] = index++;
    }
    return codes;
}

}  // namespace

// Called for each subcommand on the same object, which must outlive the parsing because the
// setters and options refer to it.
void Options::declare(CLI::App& command) {
    const auto set_seeds = [this](int first, int last) {
        // "3..3" is a valid range of one seed, and "5..3" is refused. Setting last_seed is what
        // makes main start processes.
        if (last < first) throw CLI::ValidationError("--seeds", "the range is empty");
        seed = first;
        last_seed = last;
    };
    const auto set_size = [this](int x, int y) {
        if (x < 1 || y < 1) throw CLI::ValidationError("--size", "the window is empty");
        width = x;
        height = y;
    };
    CLI::Option* one_seed = command.add_option("--seed", seed, "Seeds every random draw");
    addPair(command, "--seeds", "..", set_seeds, "A process for each seed, side by side")
        ->type_name("A..B")
        ->excludes(one_seed);
    command.add_option("--data", data, "The game's data folder (default: a new temporary one)")
        ->type_name("DIR");
    command.add_option("--fps", fps, "Frames to a second of game time")->check(CLI::PositiveNumber);
    command.add_option("--quality", quality, "Quality level")
        ->check(CLI::Range(0, quality::kLevels - 1));
    addPair(command, "--size", "x", set_size, "Window size in pixels")->type_name("WxH");
    // A known code is turned into its index, an index from the map passes as it is, and anything
    // else is refused.
    command.add_option("--language", language, "A language's code or index")
        ->transform(CLI::CheckedTransformer(languageCodes()));
    command.add_option("--shots", shots, "A folder for pictures")->type_name("DIR");
}

}  // namespace velmora::pilot
