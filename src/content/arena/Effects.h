#pragma once

#include "engine/math/Math.h"

namespace drovana {

class Catalog;
class Node;

// The bursts for a basket, a block and a purchase, which remove themselves.
void addEffectTemplates(Catalog& catalog);

// A comet's tail behind a ball, which makes its flight easy to follow against the crowd.
void addBallTrail(Node& ball);

// Lights that pop for ever within `reach` of the node.
void addCameraFlashes(Node& node, vec3 reach);

} // namespace drovana
