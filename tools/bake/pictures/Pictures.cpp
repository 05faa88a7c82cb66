/*
 * Renders drawings to PNG files: one as it is, one for each table row with the cells filled in, or
 * one flag file for each row.
 */
#include "pictures/Pictures.h"

#include "pictures/Drawing.h"

namespace drovana::bake {
namespace {

// Replaces whatever size the flag's own file states.
constexpr Drawing::Size kFlagSize{256, 192};

// The error names the column, which the exception of at() would not.
const std::string& cell(const Row& row, const std::string& column) {
    if (!row.contains(column)) throw std::runtime_error("the table needs a column \"" + column + '"');
    return row.at(column);
}

} // namespace

void bakePicture(Job& job, const Path& drawing, const Path& folder) {
    Drawing(job, drawing).savePng(folder / drawing.filename().replace_extension("png"));
}

void bakeVariants(Job& job, const Path& drawing, const Path& table, const Path& folder) {
    // Only the last extension is gone here: "x.thumb" has the second part "thumb", while "x" has
    // none and gives no prefix.
    const std::vector<std::string> nameParts = split(drawing.stem().string(), '.');
    const std::string prefix = nameParts.size() > 1 ? nameParts[1] : "";
    for (const Row& row : parseTable(job.read(table))) {
        Drawing(job, drawing, row).savePng(folder / (prefix + cell(row, "name") + ".png"));
    }
}

void bakeFlags(Job& job, const Path& table, const Path& flags, const Path& folder) {
    for (const Row& row : parseTable(job.read(table))) {
        const Drawing flag(job, flags / (cell(row, "iso") + ".svg"), {}, kFlagSize);
        flag.savePng(folder / (cell(row, "name") + ".png"));
    }
}

} // namespace drovana::bake
