#pragma once

#include <stdexcept>

namespace drovana {

// The program cannot run as it was set up: no display, a missing asset, a bad option. main() prints the
// message as one line and exits.
class SetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stops at a fault in the program itself.
[[noreturn]] void fatal(const char* fault);

} // namespace drovana
