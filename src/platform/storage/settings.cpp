#include "platform/storage/settings.h"

#include "platform/assets/field_reader.h"
#include "platform/net/web_request.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace velmora {

Settings Settings::defaults() {
    return {.contentServers = {fileUrl(folders::mirror())}};
}

Settings Settings::read(const std::filesystem::path& file) {
    if (!files::exists(file)) throw ContentError(file.string() + ": no such file");
    Settings read = defaults();
    readJson(asText(files::read(file)), {.file = file}, read);
    if (read.contentServers.empty()) {
        throw ContentError(file.string() + ": \"contentServers\" must hold at least one link");
    }
    return read;
}

Settings& settings() {
    static Settings current = Settings::defaults();
    return current;
}

}  // namespace velmora
