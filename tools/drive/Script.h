#pragma once

#include <iosfwd>

#include "drive/Driver.h"

namespace drovana {

// Reads one command a line, until "quit" or the end of the input, and answers each with one line of JSON.
// docs/scripted-play.md lists the commands.
void runScript(Driver& driver, std::istream& commands, std::ostream& answers);

} // namespace drovana
