#pragma once

namespace drovana {

class InGameState;

// Puts both teams on their home spots and hands them to the match. The ball and the dunk points must exist.
void addTeams(InGameState& match);

} // namespace drovana
