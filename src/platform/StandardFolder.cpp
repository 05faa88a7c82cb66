#include "platform/StandardFolder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/Fatal.h"
#include "platform/Product.h"

namespace drovana {
namespace {

// Unset and empty count as relative.
std::optional<std::filesystem::path> absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !std::filesystem::path(value).is_absolute()) return std::nullopt;
    return value;
}

} // namespace

// Where SDL's answer would be usable it is this one, but SDL also makes the folder as it answers.
std::string standardFolder() {
    std::optional<std::filesystem::path> base = absoluteVariable("XDG_DATA_HOME");
    if (!base) {
        const std::optional<std::filesystem::path> home = absoluteVariable("HOME");
        if (!home)
            throw SetupError("neither XDG_DATA_HOME nor HOME is an absolute path, so saves have no folder");
        base = *home / ".local/share";
    }
    return (*base / Product::name()).string() + "/";
}

} // namespace drovana
