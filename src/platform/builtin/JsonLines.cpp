#include "platform/builtin/JsonLines.h"

#include <fstream>

namespace drovana {

bool JsonLines::isWritable() const {
    return std::ofstream(file, std::ios::app).good();
}

void JsonLines::makeRoomFor(std::size_t bytes) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + bytes > kSizeLimit) std::filesystem::rename(file, file.string() + ".old", error);
}

void JsonLines::append(std::string_view line) const {
    makeRoomFor(line.size() + 1);
    std::ofstream stream(file, std::ios::app);
    stream << line << '\n' << std::flush;
    if (!stream) throw std::runtime_error(file.string() + " cannot be written");
}

} // namespace drovana
