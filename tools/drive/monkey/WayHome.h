#pragma once

#include "engine/ui/Survey.h"

namespace drovana {

class Driver;

// Whether a button gives up, goes back or resets, as opposed to leading further into the game.
bool isRetreat(const SurveyedButton& button);

// Touches buttons, as a player who wants out would, until the main menu can be used. False when it never can.
bool findWayHome(Driver& driver);

} // namespace drovana
