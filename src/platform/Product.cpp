#include "platform/Product.h"

#include <memory>

#include <SDL_filesystem.h>

namespace drovana {

std::string Product::name() {
    return "Drovana";
}

std::string Product::version() {
    return DROVANA_VERSION;
}

std::filesystem::path Product::executableFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), SDL_free);
    return path ? path.get() : ".";
}

} // namespace drovana
