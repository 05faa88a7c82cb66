#pragma once

// What the screens of the knockout and the league have in common.

#include <string>

#include "content/kit/Builder.h"

namespace drovana {

// An amount of coins under what earns it.
Builder addPrize(Builder parent, std::string occasion, int coins);

struct RunActions {
    Action quit;
    Action replay;
    Action next;
};

struct RunButtons {
    Builder replay;
    Builder next;
};

// Fills an end screen's row of buttons. When the run is over only quit will remain, so it is the main one.
RunButtons addRunButtons(Builder row, RunActions actions, int replayPrice, bool isRunOver);

} // namespace drovana
