#include "platform/storage/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "platform/assets/field_reader.h"
#include "platform/net/web_request.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace velmora {
namespace {

/// A settings file is small; a larger one is no settings file.
constexpr std::size_t kLargestFile = std::size_t{1} << 20;
/// The links that a content server may have: the web, and a folder of this machine.
constexpr std::array<std::string_view, 3> kServerSchemes{"https://", "http://", "file://"};

}  // namespace

Settings Settings::defaults() {
    return {.contentServers = {fileUrl(folders::mirror())}};
}

Settings Settings::read(const std::filesystem::path& file) {
    if (!files::exists(file)) throw ContentError(file.string() + ": no such file");
    Settings read = defaults();
    try {
        readJson(asText(files::read(file, kLargestFile)), {.file = file}, read);
    } catch (const files::TooLarge& failure) {
        throw ContentError(failure.what());
    }
    if (read.contentServers.empty()) {
        throw ContentError(file.string() + ": \"contentServers\" must hold at least one link");
    }
    for (const std::string& server : read.contentServers) {
        if (std::ranges::none_of(kServerSchemes,
                                 [&](auto scheme) { return server.starts_with(scheme); })) {
            throw ContentError(fmt::format(
                "{}: \"contentServers\" holds \"{}\", which is no https, http or file link",
                file.string(), server));
        }
    }
    return read;
}

Settings& settings() {
    static Settings current = Settings::defaults();
    return current;
}

}  // namespace velmora
