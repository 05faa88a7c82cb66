#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace drovana {

// A burst of little pictures that face the camera. Each one's flight is a formula of its number and the
// burst's age, so a tick only counts time, and the game's random numbers are left alone.
class Particles : public Drawable {
public:
    // Each particle has a value of its own between the two.
    struct Span {
        float low = 0;
        float high = low;
    };

    struct Burst {
        Material material;
        Rect area{{0, 0}, {1, 1}};          // of the texture
        std::vector<Color> colors{Color{}}; // taken in turn
        int count = 1;
        Span delay{0};    // seconds
        Span life{1};     // seconds
        Span size{0.1F};  // at birth
        float growth = 1; // the size at death over that at birth
        vec3 scatter{0};  // half the size of the box that they are born in
        Span speed{0};    // outwards, in any direction
        vec3 velocity{0}; // on top of that
        float drag = 0;   // speed falls by e^(-drag t)
        float gravity = 0;
        float spin = 0;   // the most, in degrees a second
        float streak = 0; // seconds of flight that a particle is smeared over
        float period = 0; // seconds after which it all happens again, elsewhere; 0 for never
    };

    explicit Particles(Burst burst) : burst(std::move(burst)) {}

    void draw(DrawList& list) const override;

private:
    void onFrame() override;

    Burst burst;
    float age = 0; // seconds of game time
};

} // namespace drovana
