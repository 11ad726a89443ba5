#include <gmock/gmock.h>

#include "content/catalogue/permit_template.h"
#include "content/catalogue/text_table.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kHeading = "key | en | de | fr | es | pt | ru\n";

TEST(TextTables, CellsMayRepeatTheKeyAndBreakLines) {
    TextTable texts;
    const std::string table = kHeading + "# note\n\nStop | = | Halt\\nhier | a | b | c | d\n";
    texts.add(table, "one.txt");
    texts.add(table, "same.txt");
    EXPECT_EQ(texts.languageFile(0), R"({"items":[{"key":"Stop","value":"Stop"}]})");
    EXPECT_THAT(texts.languageFile(1), testing::ContainsRegex(R"(Halt\\(n|u000a)hier)"));
}

TEST(TextTables, MissingCellsAndConflictingRowsNameTheirLine) {
    for (const char* row : {"Go | = | a | b | c | d", "Go | = |  | b | c | d | e",
                            "Stop | = | other | b | c | d | e"}) {
        const auto read = [&] {
            TextTable().add(kHeading + "Stop | = | a | b | c | d | e\n" + row, "menu.txt");
        };
        EXPECT_THAT(read, ThrowsMessage<ContentError>(HasSubstr("menu.txt:3"))) << row;
    }
}

PermitEntry permit(int id, const std::string& name, int level, std::vector<std::string> needs) {
    return {Description::parse(fmt::format(R"({{"level": {}}})", level), name),
            PermitCategory::Feature,
            id,
            name,
            "train",
            std::move(needs)};
}

TEST(PermitDescriptions, PermitsThatCouldNotBeHadAreRefused) {
    EXPECT_NO_THROW(permitManager({permit(1, "A", 2, {"B"}), permit(2, "B", 2, {})}));
    const std::vector<PermitEntry> cases[] = {{permit(1, "A", 1, {"Nothing"})},
                                              {permit(1, "A", 1, {"B"}), permit(2, "B", 2, {})},
                                              {permit(1, "A", 1, {"B"}), permit(2, "B", 1, {"A"})},
                                              {permit(1, "A", 1, {}), permit(1, "B", 1, {})}};
    for (const auto& permits : cases) EXPECT_THROW(permitManager(permits), ContentError);
}

}  // namespace
}  // namespace velmora
