#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace drovana {

// What is wrong with the widgets that show under this root, on a 4:3, a 16:9 and a 21:9 screen: one line for
// each fault, and empty when there is none. It does not tick, and leaves the screen's size as it was.
std::string layoutFaults(Node& root);

} // namespace drovana
