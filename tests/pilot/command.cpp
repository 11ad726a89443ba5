/*
 * Commands enter themselves in a by-name table as they are constructed.
 */
#include "pilot/command.h"

#include <iostream>

namespace velmora::pilot {

Command::Command(std::string name, std::string description, Declare declare)
    : description(std::move(description)), declare(std::move(declare)) {
    all()[std::move(name)] = this;
}

std::map<std::string, const Command*>& Command::all() {
    // Built on first use, so commands defined at namespace scope elsewhere can register in any
    // order.
    static std::map<std::string, const Command*> by_name;
    return by_name;
}

void printLine(const std::string& json) {
    std::cout << json + '\n' << std::flush;
}

}  // namespace velmora::pilot
