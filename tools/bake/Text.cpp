/*
 * Cuts text into trimmed pieces: a table is cut into lines, and each line into cells, by the same
 * split.
 */
#include "Text.h"

#include <stdexcept>

#include <fmt/core.h>

namespace drovana::bake {
namespace {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Nothing but blanks gives an empty piece.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(trim(text.substr(0, end)));
        // No separator is left, so this was the last piece. Empty text thus gives one empty piece,
        // and "a|b|" gives three.
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> contentLines(std::string_view text) {
    std::vector<std::string> lines = split(text, '\n');
    // The lines are trimmed already, so indented comments go too, and a "# " without text has
    // become "#". A line such as "#fff | red" stays.
    std::erase_if(
        lines, [](const std::string& line) { return line.empty() || line == "#" || line.starts_with("# "); });
    return lines;
}

std::vector<Row> parseTable(std::string_view text) {
    const std::vector<std::string> lines = contentLines(text);
    if (lines.empty()) throw std::runtime_error("the table is empty");

    const std::vector<std::string> columns = split(lines.front(), '|');
    std::vector<Row> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = split(lines[i], '|');
        if (cells.size() != columns.size()) {
            throw std::runtime_error(fmt::format("this row needs {} cells: {}", columns.size(), lines[i]));
        }
        Row& row = rows.emplace_back();
        // If two columns share a name, the later cell wins.
        for (std::size_t column = 0; column < columns.size(); ++column) row[columns[column]] = cells[column];
    }
    return rows;
}

} // namespace drovana::bake
