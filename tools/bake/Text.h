#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace drovana::bake {

// The cells of one row of a table, by column name.
using Row = std::map<std::string, std::string, std::less<>>;

// The pieces between the separators, without their surrounding blanks.
std::vector<std::string> split(std::string_view text, char separator);

// Leaves out empty lines and comments, which are lines that begin with "# ".
std::vector<std::string> contentLines(std::string_view text);

// Cells are divided by "|", and the first row names the columns.
std::vector<Row> parseTable(std::string_view text);

} // namespace drovana::bake
