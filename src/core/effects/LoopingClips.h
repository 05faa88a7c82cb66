/*
 * Components that ask for a cross-fade to their one clip every frame, so a clip started elsewhere
 * does not last. The base finds the player at creation; the subclasses choose the clip and when to
 * ask.
 */
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Node.h"

namespace drovana {

// Keeps the ClipPlayer of its node on one clip.
class LoopingClip : public Component {
protected:
    explicit LoopingClip(std::string_view clip) : clip(clip) {}

    void onCreate() override { player = node().get<ClipPlayer>(); }
    void fadeToClip() { player->crossFade(clip); }

    // Only a view, so the text must outlive the component, as the literals passed below do.
    std::string_view clip;
    Ref<ClipPlayer> player;
};

class PlayerIdle : public LoopingClip {
public:
    PlayerIdle() : LoopingClip("guard") {}

private:
    void onFrame() override { fadeToClip(); }
};

class PlayerMovement : public LoopingClip {
public:
    PlayerMovement() : LoopingClip("walk") {}

private:
    void onFrame() override { fadeToClip(); }
};

// Dribbles on the spot.
class PlayerBallMovement : public LoopingClip {
public:
    PlayerBallMovement() : LoopingClip("idle_ball") {}

private:
    static constexpr float kDribbleSpeed = 1.5F;

    void onCreate() override {
        // Must come first, as it finds the player whose speed is set next.
        LoopingClip::onCreate();
        player->setSpeed(clip, kDribbleSpeed);
    }
    void onLateFrame() override { fadeToClip(); }
};

} // namespace drovana
