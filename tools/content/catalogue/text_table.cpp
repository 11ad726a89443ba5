/*
 * Turns text tables into checked rows, then into one JSON text per language. `add` checks the
 * heading and splits each line with `cellsOf`, and `addRow` validates the cells before they reach
 * `rows`, so each stored row has one text for each language. All tables added to one object share
 * `rows`, so a key must agree across them. The order of `languages()` fixes the columns, the index
 * of each text and the index that `languageFile` takes.
 */
#include "content/catalogue/text_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <sstream>

#include "content/kit/json_value.h"
#include "platform/assets/content_error.h"

namespace velmora {
namespace {

constexpr std::string_view kSeparator = " | ";
constexpr std::string_view kLineBreak = "\\n";

// The mark is two characters, a backslash and an n. One is erased and the other overwritten, so
// the four characters of a\nb become three.
std::string withLineBreaks(std::string text) {
    for (std::size_t at = 0; (at = text.find(kLineBreak, at)) != text.npos;) {
        text.erase(at, kLineBreak.size() - 1)[at] = '\n';
    }
    return text;
}

/// The placeholders that a text fills, each as "index:format", or nothing when the text is not
/// one that can be formatted: a brace that opens no placeholder or closes none, or placeholders
/// that are numbered only in part.
std::optional<std::set<std::string>> placeholdersOf(std::string_view text) {
    // A set, so order and repetition do not count: "{1} {0} {0}" and "{} {}" both give "0" and
    // "1".
    std::set<std::string> fields;
    int next_automatic = 0;
    bool automatic = false;
    bool numbered = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '}') {
            if (at + 1 >= text.size() || text[at + 1] != '}') return std::nullopt;
            ++at;
            continue;
        }
        if (text[at] != '{') continue;
        if (at + 1 < text.size() && text[at + 1] == '{') {
            ++at;
            continue;
        }
        // The next brace of either kind must close this one, so a nested placeholder such as
        // "{:{}}" gives nothing.
        const std::size_t end = text.find_first_of("{}", at + 1);
        if (end == text.npos || text[end] != '}') return std::nullopt;
        const std::string_view field = text.substr(at + 1, end - at - 1);
        const std::string_view index = field.substr(0, field.find(':'));
        if (!std::ranges::all_of(index, [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        (index.empty() ? automatic : numbered) = true;
        const std::string number =
            index.empty() ? std::to_string(next_automatic++) : std::string(index);
        // Keeps the format beside the number: "{:d}" as the first placeholder is stored as "0:d".
        fields.insert(number + std::string(field.substr(index.size())));
        at = end;
    }
    if (automatic && numbered) return std::nullopt;
    return fields;
}

std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(kSeparator, start);
        // On the last cell `end` is npos, and `substr` cuts the oversized length down to the rest
        // of the line.
        cells.push_back(withLineBreaks(line.substr(start, end - start)));
        if (end == line.npos) return cells;
        start = end + kSeparator.size();
    }
}

}  // namespace

const std::vector<std::string>& TextTable::languages() {
    static const std::vector<std::string> kLanguages{"en", "de", "fr", "es", "pt", "ru"};
    return kLanguages;
}

void TextTable::add(std::string_view table, const std::string& file_name) {
    const std::string heading = fmt::format("key | {}", fmt::join(languages(), kSeparator));
    std::istringstream lines{std::string(table)};
    std::string line;
    if (!std::getline(lines, line) || line != heading) {
        throw ContentError(fmt::format("{}:1: expected \"{}\"", file_name, heading));
    }
    for (int number = 2; std::getline(lines, line); ++number) {
        if (line.empty() || line.starts_with('#')) continue;
        addRow(cellsOf(line), fmt::format("{}:{}", file_name, number));
    }
}

void TextTable::addRow(const std::vector<std::string>& cells, const std::string& origin) {
    if (cells.size() != languages().size() + 1 || std::ranges::count(cells, "") > 0) {
        throw ContentError(
            fmt::format("{}: expected a key and {} texts", origin, languages().size()));
    }
    const std::string& key = cells.front();
    Row row{{cells.begin() + 1, cells.end()}, origin};
    // Must come before the placeholder check, so that a key standing in for a text is compared by
    // its own braces. Only a cell that is exactly "=" is replaced.
    std::ranges::replace(row.texts, "=", key);
    // A translation fills the same placeholders as the English text, or its screen cannot show it.
    const auto english = placeholdersOf(row.texts.front());
    for (std::size_t language = 1; language < row.texts.size(); ++language) {
        if (placeholdersOf(row.texts[language]) != english) {
            throw ContentError(
                fmt::format("{}: the {} text of \"{}\" has other placeholders than the English one",
                            origin, languages().at(language), key));
        }
    }
    // `emplace` leaves an existing row alone, so `first` is then the earlier one. An identical
    // repeat passes and keeps the first origin. `row` is copied in, not moved, because its texts
    // are compared afterwards.
    if (const auto [first, is_new] = rows.emplace(key, row); first->second.texts != row.texts) {
        throw ContentError(
            fmt::format("{}: \"{}\" has other texts at {}", origin, key, first->second.origin));
    }
}

std::string TextTable::languageFile(std::size_t language) const {
    JsonList items;
    // The map yields its keys in sorted order, so the JSON does not depend on the order in which
    // tables were added.
    for (const auto& [key, row] : rows) {
        items.push_back(JsonFields{{"key", key}, {"value", row.texts.at(language)}});
    }
    return JsonValue(JsonFields{{"items", items}}).text();
}

}  // namespace velmora
