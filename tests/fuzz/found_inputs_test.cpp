#include <gmock/gmock.h>

#include "fuzz/readers.h"
#include "platform/graphics/model_file.h"
#include "platform/storage/files.h"
#include "support/paths.h"

namespace velmora {
namespace {

using testing::HasSubstr;

std::filesystem::path found(std::string_view target) {
    return test::sourceFolder() / "tests/fuzz/found" / target;
}

/// Each input that once crashed a fuzz target, or made it hang or allocate without end, goes
/// through the same reader again; the sanitizer build sees what a plain one may not.
TEST(FoundByFuzzing, EachInputIsReadSafely) {
    const std::map<std::string, void (*)(std::string_view)> readers{
        {"save", fuzz::readSave},
        {"package", fuzz::readPackage},
        {"template", fuzz::readTemplate},
        {"model", fuzz::readModel},
        {"preferences", fuzz::readPreferences},
        {"games_service", fuzz::readGamesService},
        {"feed", fuzz::readFeed},
        {"version_list", fuzz::readVersionList},
        {"language", fuzz::readLanguage},
        {"settings", fuzz::readSettings}};
    for (const auto& [target, read] : readers) {
        if (!std::filesystem::exists(found(target))) continue;
        for (const auto& entry : std::filesystem::directory_iterator(found(target))) {
            SCOPED_TRACE(entry.path().filename().string());
            read(asText(files::read(entry.path(), files::kLargestSave)));
        }
    }
}

TEST(FoundByFuzzing, AModelWithNumbersThatAreNoneIsDamaged) {
    const ModelFile model("nan_colour.glb",
                          files::read(found("model") / "nan_colour.glb", files::kLargestSave));
    EXPECT_THAT([&] { model.geometry(0); },
                testing::ThrowsMessage<ContentError>(HasSubstr("is not a number")));
}

}  // namespace
}  // namespace velmora
