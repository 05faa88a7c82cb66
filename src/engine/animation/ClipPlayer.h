#pragma once

#include <string_view>

#include "engine/animation/Rig.h"

namespace drovana {

// Plays a figure's clips by name, beginning with the first. An unknown name is logged.
class ClipPlayer : public Rig {
public:
    static constexpr float kUsualFade = 0.3F; // seconds

    ClipPlayer(SkeletonPtr skeleton, const std::vector<ClipPtr>& clips);

    // Neither disturbs a clip that is already playing, so they may be called every frame.
    void play(std::string_view clip) { crossFade(clip, 0); }
    void crossFade(std::string_view clip, float seconds = kUsualFade);

    // 1 is as the clip was made; not negative.
    void setSpeed(std::string_view clip, float speed);

private:
    struct Entry {
        ClipPtr clip;
        float speed = 1;
    };

    void onAnimate() override;

    Entry* find(std::string_view clip);

    std::vector<Entry> entries;
    const Entry* playing = nullptr;
};

} // namespace drovana
