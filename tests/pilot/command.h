#pragma once

#include <functional>
#include <map>
#include <string>

#include "pilot/options.h"

namespace velmora::pilot {

/// One command of the pilot. Define it at namespace scope in a file of its own.
struct Command {
    /// Plays one seed and says whether all went as it should. The random generator, the data
    /// folder with its settings and the screen's size are set up by then; nothing has booted.
    using Run = std::function<bool(const Options&)>;
    /// Adds the command's own options, and returns what runs it with them.
    using Declare = std::function<Run(CLI::App&)>;

    Command(std::string name, std::string description, Declare declare);

    static std::map<std::string, const Command*>& all();

    std::string description;
    Declare declare;
};

/// Prints one JSON object as one line, which processes side by side do not tear.
void printLine(const std::string& json);

}  // namespace velmora::pilot
