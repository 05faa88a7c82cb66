#pragma once

// Single dry sounds, of which the effects and the scores' synthesised voices are made.

#include <string_view>

#include "sound/Signal.h"

namespace drovana::bake::hits {

Signal kick();
Signal bounce();
Signal board();
Signal whoosh();
Signal swish();
Signal whistle();
Signal squeak();
Signal click();
Signal clockTick(float pitch);
Signal clap(Dice& dice);

// Those that a score may name: "kick", "bounce", "whoosh", "swish" and "whistle".
Signal named(std::string_view name);

} // namespace drovana::bake::hits
