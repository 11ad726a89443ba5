/*
 * Checks the content tables and permits by feeding them small texts written in place. The table
 * tests put rows under one shared heading and look at the language file that comes out, or at the
 * file, line, key and language that the error names. The permit test builds whole sets of entries
 * and looks only at whether they are accepted.
 */
#include <gmock/gmock.h>

#include "content/catalogue/permit_template.h"
#include "content/catalogue/text_table.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kHeading = "key | en | de | fr | es | pt | ru\n";

TEST(TextTables, CellsMayRepeatTheKeyAndBreakLines) {
    TextTable texts;
    // A cell of "=" stands for the key itself, and the doubled backslash puts the two characters
    // \n into the cell, not a real line break. The same table goes in twice, yet one item comes
    // out, so equal rows do not conflict.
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

TEST(TextTables, ATranslationWithOtherPlaceholdersIsNamed) {
    // Stray braces, another number, a lost placeholder, another format and a mix of {} with {1}
    // each count as a difference.
    for (const char* row : {"ZRL_Speed | {} mph | {} mph { | b | c | d | e",
                            "ZRL_Speed | {} mph | {0} mph | b | c | d | e",
                            "ZRL_Range | {0} / {1} XP | {0} / {2} EP | b | c | d | e",
                            "ZRL_Range | {0} / {1} XP | {0} EP | b | c | d | e",
                            "ZRL_Range | {0} / {1} XP | {0} / {1:>3} EP | b | c | d | e",
                            "ZRL_Range | {0} / {1} XP | {} / {1} EP | b | c | d | e",
                            "ZRL_Speed | {} mph | } mph | b | c | d | e"}) {
        const auto read = [&] { TextTable().add(kHeading + row, "figures.txt"); };
        EXPECT_THAT(read, ThrowsMessage<ContentError>(AllOf(HasSubstr("figures.txt:2"),
                                                            HasSubstr("ZRL_"), HasSubstr("de"))))
            << row;
    }
    // Order is free, and doubled braces are plain text, so {{a}} is no placeholder.
    EXPECT_NO_THROW(TextTable().add(
        kHeading +
            "ZRL_Range | {0} / {1} XP | {1} EP, {0} | {0}{{a}}{1} | {0}{1} | {1}{0} | {0}{1}\n",
        "figures.txt"));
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
    // In turn: a need that does not exist, a need that comes only at a higher level, two permits
    // that need each other, and one id used twice.
    const std::vector<PermitEntry> cases[] = {{permit(1, "A", 1, {"Nothing"})},
                                              {permit(1, "A", 1, {"B"}), permit(2, "B", 2, {})},
                                              {permit(1, "A", 1, {"B"}), permit(2, "B", 1, {"A"})},
                                              {permit(1, "A", 1, {}), permit(1, "B", 1, {})}};
    for (const auto& permits : cases) EXPECT_THROW(permitManager(permits), ContentError);
}

}  // namespace
}  // namespace velmora
