#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"

namespace drovana {

// Takes a figure through its part in a cut-scene. Times are seconds from the show's start and are given in
// order, places are (x, z) on the floor, and headings are degrees to the right of +z.
class Performer : public Component {
public:
    Performer(ClipPlayer& clips, vec2 place, float heading);

    // Stays on the spot and turns to the heading, or keeps the one it has.
    Performer& play(float time, std::string clip);
    Performer& play(float time, std::string clip, float heading);

    // Goes there at an even pace, facing the way. Without a clip, the one that is playing goes on.
    Performer& travel(float time, float arrival, vec2 place, std::string clip = {});

    // Goes there without turning, as in a jump.
    Performer& drift(float time, float arrival, vec2 place);

    // Is simply there, for a change of shot.
    Performer& cutTo(float time, vec2 place, float heading, std::string clip);

private:
    struct Step {
        float start;
        float arrival;
        vec2 place;
        float heading;
        std::string clip;
        bool isCut = false;
    };

    void onCreate() override { perform(); }
    void onFrame() override;

    void perform();
    void begin(const Step& step);

    Ref<ClipPlayer> clips;
    std::vector<Step> steps;
    std::size_t begun = 0;
    vec2 departure{0};
    float clock = 0;
};

} // namespace drovana
