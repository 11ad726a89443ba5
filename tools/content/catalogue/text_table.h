#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmora {

/// The game's texts in every language, gathered from the tables of `content/texts/`. A table
/// starts with the line "key | en | de | fr | es | pt | ru" and has one such row for each key. "="
/// in a cell stands for the key, "\n" for a line break, and "#" starts a comment line.
class TextTable {
public:
    static const std::vector<std::string>& languages();

    /// Throws `ContentError`, naming the line, for a missing cell or a key that has another row.
    void add(std::string_view table, const std::string& file_name);
    /// The JSON that the game loads for one of `languages()`.
    std::string languageFile(std::size_t language) const;

private:
    struct Row {
        std::vector<std::string> texts;
        std::string origin;
    };

    void addRow(const std::vector<std::string>& cells, const std::string& origin);

    std::map<std::string, Row> rows;
};

}  // namespace velmora
