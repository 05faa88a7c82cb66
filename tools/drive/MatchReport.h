#pragma once

#include "drive/Report.h"

namespace drovana {

// The running match, or null outside the arena.
Json reportMatch();

} // namespace drovana
