#pragma once

// Turns stances into clips.

#include <functional>

#include "content/people/Stance.h"
#include "engine/animation/Clip.h"

namespace drovana {

// Lifts the figure along the arc of a thrown body.
struct Jump {
    float takeOff = 0; // seconds
    float landing = 0; // seconds
    float height = 0;

    float liftAt(float time) const;
};

// A clip as key poses. It passes through them smoothly and never overshoots, so a planted foot stays put.
struct Choreography {
    struct Key {
        float time = 0; // seconds; the first is 0 and the last is the clip's length
        Stance stance;
    };

    std::string name;
    bool loops = false;
    std::vector<Key> keys;
    std::vector<Jump> jumps;
    std::vector<Clip::Cue> cues;

    ClipPtr bake() const;
};

// A loop from a formula, with a take for each pace.
ClipPtr bakeLoop(std::string name, float length, const std::vector<float>& paces,
                 const std::function<Stance(float time, float pace)>& stanceAt);

// Goes from 0 up to 1, down to -1 and back as `cycles` goes from one whole number to the next.
float wave(float cycles);

} // namespace drovana
