#pragma once

#include <string>
#include <typeinfo>

namespace drovana {

// A class's name as the source spells it, without its namespaces.
std::string typeName(const std::type_info& type);

} // namespace drovana
