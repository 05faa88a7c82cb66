#pragma once

namespace drovana {

class Model;
class Node;

// The chosen ball, about the node's origin, with its shadow.
Model& addBallModel(Node& node);

// A new child at a player's feet: the bright ring of the one whom the user steers.
Node& addSelectionRing(Node& parent);

// Likewise a fainter ring, for a place or a player to aim at.
Node& addTargetMarker(Node& parent);

} // namespace drovana
