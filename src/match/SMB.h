#pragma once

namespace drovana {

class Animator;

// The exit hook of the action clips: returns the animator's player to walking or idling.
struct SMB {
    static void onStateExit(Animator& animator);
};

} // namespace drovana
