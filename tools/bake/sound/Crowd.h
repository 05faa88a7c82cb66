#pragma once

// Spectators, synthesised voice by voice and clap by clap. The tracks are dry and of no particular level.

#include "sound/Track.h"

namespace drovana::bake::crowd {

// Talk of even strength. It runs a little over `seconds`, to be folded into a loop.
Track chatter(Dice& dice, float seconds);

// A roar that bursts out and dies away.
Track cheer(Dice& dice, float seconds);

// Everyone shouts one syllable.
Track shout(Dice& dice);

// Scattered clapping that thins out.
Track applause(Dice& dice, float seconds);

// Everyone claps once.
Track clapTogether(Dice& dice);

// Somebody whistles through their fingers.
Signal fingerWhistle(Dice& dice);

} // namespace drovana::bake::crowd
