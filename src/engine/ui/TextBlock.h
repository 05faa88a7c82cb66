#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace drovana {

class Label;

// A label's text, broken into lines and placed. All lengths are in units.
struct TextBlock {
    struct Line {
        std::u32string text;
        float width = 0;
        vec2 pen{0}; // the left end of its baseline
    };

    // At the largest of the label's sizes that fits the box, or else at the smallest.
    static TextBlock fitted(const Label& label, const Rect& box);

    // The room that the label would like when it may be this wide.
    static vec2 naturalSize(const Label& label, float maxWidth);

    std::vector<Line> lines;
    float size = 0;
    Rect bounds;
    bool fits = true;
};

} // namespace drovana
