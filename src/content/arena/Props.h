#pragma once

namespace drovana {

class Model;
class Node;
class Sphere;

// The chosen ball, about the node's origin, with its shadow.
Model& addBallModel(Node& node);

// A new child at a player's feet: the bright ring of the one whom the user steers.
Node& addSelectionRing(Node& parent);

// Shows a ring on the floor under the match ball while nobody holds it.
void markWhileLoose(Sphere& ball);

} // namespace drovana
