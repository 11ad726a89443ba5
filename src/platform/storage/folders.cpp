/*
 * Finds the program's folders from the environment or from where the executable lies. The user
 * data folder is settled on first use and kept in one shared variable, which setting it replaces;
 * the shipped folder is looked up once.
 */
#include "platform/storage/folders.h"

#include <cstdlib>

namespace velmora::folders {
namespace {

namespace fs = std::filesystem;

fs::path user_data;

fs::path xdgFolder(const char* variable, const char* below_home) {
    const char* base = std::getenv(variable);
    // A relative or empty value counts as unset, so `XDG_DATA_HOME=data` falls through to the home
    // folder.
    if (base != nullptr && base[0] == '/') return fs::path(base) / "velmora";
    const char* home = std::getenv("HOME");
    return fs::absolute(home != nullptr && *home != '\0' ? home : ".") / below_home / "velmora";
}

/// `<prefix>/share/velmora` when installed, else the build folder.
const fs::path& shipped() {
    static const fs::path folder = [] {
        const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
        // `/usr/bin/velmora` gives the prefix `/usr` and so `/usr/share/velmora`.
        const fs::path installed = prefix / "share" / "velmora";
        return fs::exists(installed) ? installed : prefix;
    }();
    return folder;
}

}  // namespace

const fs::path& userData() {
    if (user_data.empty()) user_data = xdgFolder("XDG_DATA_HOME", ".local/share");
    return user_data;
}

void setUserData(const fs::path& folder) {
    user_data = fs::absolute(folder);
}

fs::path userConfig() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

fs::path builtIn() {
    return shipped() / "data";
}

fs::path mirror() {
    return shipped() / "mirror";
}

}  // namespace velmora::folders
