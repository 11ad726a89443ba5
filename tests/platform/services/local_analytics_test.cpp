/*
 * Sends some 600 kB of events to the local analytics file and checks that it stays under its cap,
 * starts with a whole line and ends with the newest event.
 */
#include "platform/services/local_analytics.h"

#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using AnalyticsFile = test::EngineTest;

TEST_F(AnalyticsFile, KeepsTheNewestWholeLinesUnderItsCap) {
    for (int i = 0; i < 600; ++i) analytics()->send({"Filler", {{"text", std::string(1000, 'x')}}});
    // A parameter without a value must be written as null, not left out.
    analytics()->send({"Drive", {{"Train_Selection", std::nullopt}}});

    const std::string text(asText(files::read(LocalAnalytics::file(), files::kLargestSave)));
    EXPECT_LE(text.size(), LocalAnalytics::kLargestFile);
    EXPECT_TRUE(text.starts_with(R"({"event":"Filler")"));
    EXPECT_TRUE(text.ends_with(R"({"event":"Drive","parameters":{"Train_Selection":null}})"
                               "\n"));
}

}  // namespace
}  // namespace velmora
