#pragma once

// What a player can see and press at this moment, for scripts and tests. Rectangles are in pixels, and
// lists run from bottom to top.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace drovana {

struct SurveyedButton {
    std::string name;
    std::string action;
    std::string label; // the first text on it
    Rect rect;         // the part that is not scrolled away
};

struct SurveyedText {
    std::string text;
    Rect rect;
    bool clipped = false; // too long for its widget, or partly scrolled away
};

struct SurveyedStick {
    vec2 centre{0};
    float travel = 0; // from the centre to full deflection
};

// The buttons that a touch at the centre of their rectangle would press.
std::vector<SurveyedButton> surveyButtons();

// Leaves out icons, and texts that a dialog's box lies on.
std::vector<SurveyedText> surveyTexts();

// The templates that have a running canvas.
std::vector<std::string> surveyScreens();

// The stick, if a touch at its centre would reach it.
std::optional<SurveyedStick> surveyStick();

} // namespace drovana
