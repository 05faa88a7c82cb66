#include "platform/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace drovana {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = readable ? readable.get() : type.name();
    return qualified.substr(qualified.rfind(':') + 1);
}

} // namespace drovana
