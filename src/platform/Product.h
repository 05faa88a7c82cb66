#pragma once

#include <filesystem>
#include <string>

namespace drovana {

// What the running program knows about itself.
struct Product {
    static std::string name();
    static std::string version();
    static std::filesystem::path executableFolder();
};

} // namespace drovana
