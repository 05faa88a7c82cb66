#pragma once

namespace drovana {

class InGameState;
struct MatchHud;

// Adds the coach to the arena, with all that he shows on the screen and on the floor.
void addTraining(InGameState& match, const MatchHud& hud);

} // namespace drovana
