/*
 * Reads and writes the baker's files and collects the paths of all inputs, from which the
 * dependency rule for make is built at the end.
 */
#include "Job.h"

#include <fstream>
#include <sstream>

namespace drovana::bake {
namespace {

std::string escapeForMake(const Path& file) {
    std::string escaped;
    for (const char c : file.string()) {
        if (c == ' ') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

std::string Job::read(const Path& file) {
    const std::ifstream stream(input(file), std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

const Path& Job::input(const Path& file) {
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error(file.string() + " is missing");
    // Normalised, "a/../b.svg" and "b.svg" are one entry of the set.
    inputs.insert(file.lexically_normal());
    return file;
}

const Path& Job::output(const Path& file) {
    std::filesystem::create_directories(file.parent_path());
    return file;
}

void Job::write(const Path& file, std::string_view bytes) {
    std::ofstream stream(output(file), std::ios::binary);
    // Without the flush, an error in the last bytes would pass unnoticed in the destructor.
    if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

void Job::finish(const Path& stamp) const {
    std::string rule = escapeForMake(stamp) + ":";
    for (const Path& file : inputs) rule += " " + escapeForMake(file);
    // The rule goes first, so that a failure here leaves no new stamp.
    write(stamp.string() + ".d", rule + "\n");
    write(stamp, "done\n");
}

} // namespace drovana::bake
