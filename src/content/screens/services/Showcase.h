#pragma once

// Pictures on show, for ads, offers and the start-up screens.

#include "content/kit/Builder.h"

namespace drovana {

// The names of a picture and, optionally, of the two that peep out from behind it.
struct Exhibit {
    const char* centre;
    const char* left = nullptr;
    const char* right = nullptr;
};

// A fan of the exhibit's pictures, `size` units high. Its last child is the centre picture.
Builder addExhibit(Builder parent, const Exhibit& exhibit, float size);

// Floats up and down without end, in real time.
Builder bobbing(Builder part, float height, float seconds);

} // namespace drovana
