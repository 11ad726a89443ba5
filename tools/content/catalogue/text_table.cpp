#include "content/catalogue/text_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <sstream>

#include "content/kit/json_value.h"
#include "platform/assets/content_error.h"

namespace velmora {
namespace {

constexpr std::string_view kSeparator = " | ";
constexpr std::string_view kLineBreak = "\\n";

std::string withLineBreaks(std::string text) {
    for (std::size_t at = 0; (at = text.find(kLineBreak, at)) != text.npos;) {
        text.erase(at, kLineBreak.size() - 1)[at] = '\n';
    }
    return text;
}

std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(kSeparator, start);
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
    std::ranges::replace(row.texts, "=", key);
    if (const auto [first, is_new] = rows.emplace(key, row); first->second.texts != row.texts) {
        throw ContentError(
            fmt::format("{}: \"{}\" has other texts at {}", origin, key, first->second.origin));
    }
}

std::string TextTable::languageFile(std::size_t language) const {
    JsonList items;
    for (const auto& [key, row] : rows) {
        items.push_back(JsonFields{{"key", key}, {"value", row.texts.at(language)}});
    }
    return JsonValue(JsonFields{{"items", items}}).text();
}

}  // namespace velmora
