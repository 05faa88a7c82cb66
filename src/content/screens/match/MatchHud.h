#pragma once

namespace drovana {

class CutManager;
class HudManager;
class InGameState;
class Node;

// The controls that the tutorial points at and that the HudManager does not hold.
struct MatchHud {
    HudManager& manager;
    Node& stick;
    Node& cameraButton;
    Node& pauseButton;
};

// Builds the HUD, the stick, the ready screen and the skip overlay, and hands them to the match and its
// shows.
MatchHud buildMatchHud(InGameState& match, CutManager& shows);

} // namespace drovana
