#pragma once

// The trimmings of a result. They move in real time, as the game stands still behind an end screen.

#include <string>

#include "content/kit/Builder.h"

namespace drovana {

// One large word on a slanted band that pops in. Converts to the word's label.
Builder addRibbon(Builder parent, std::string word, Color color);

// Slowly turning rays in the middle of the parent.
Builder addSunburst(Builder parent, float size, Color color);

// Falls without end over the whole of the parent.
void addConfetti(Builder parent);

} // namespace drovana
