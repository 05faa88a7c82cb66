#pragma once

// Tweens change a value of a node over time. They end when the node is destroyed.

#include <functional>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace drovana {

class Node;

struct Tween {
    enum class Loop { Once, Repeat, PingPong };

    float duration = 1; // seconds
    float delay = 0;    // seconds
    Ease ease = Ease::OutExpo;
    Loop loop = Loop::Once;
    bool inRealTime = false;
    std::function<void()> onComplete; // never called for a loop
};

// From the local scale or position that the node has when the delay is over.
void scaleTo(Node& node, vec3 target, Tween tween);
void moveTo(Node& node, vec3 target, Tween tween);

// Jumps to `start` at once and goes back to the local scale or position that the node had.
void scaleFrom(Node& node, vec3 start, Tween tween);
void moveFrom(Node& node, vec3 start, Tween tween);

void tweenValue(Node& node, float from, float to, Tween tween, std::function<void(float)> apply);

// Leaves the values where they are.
void stopTweens(Node& node);

} // namespace drovana
