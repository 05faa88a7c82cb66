#pragma once

// What the ball and the players collide with. None of it is drawn: Scenery.h has what the eye sees.

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace drovana {

namespace layers {

inline constexpr Layers kObstacle = 1; // the default: it meets the ball and the players
inline constexpr Layers kBall = 2;
inline constexpr Layers kPlayers = 4;

} // namespace layers

// Makes the node a simulated ball that flies as every launch speed of the game expects.
Collider& addBallBody(Node& ball);

// The floor, and walls along the advertising boards.
void addFloorAndWalls();

// The ring, a solid disc, and the board behind it. `end` is 1 for the basket at +z and -1 for the other.
// Returns the ring, whose node is at its centre.
Node& addBasket(float end);

// The padded post and its counterweight, for a scene in which the ball plays on behind the baseline.
void addStanchion(float end);

// Each fills the space beyond the side line or the baseline on one side, from the floor far upwards. A ball
// that touches it has wholly left the court.
Collider& addBeyondSideLine(Node& parent, std::string name, float side);
Collider& addBeyondBaseline(Node& parent, std::string name, float end);

} // namespace drovana
