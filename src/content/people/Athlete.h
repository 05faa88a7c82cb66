#pragma once

#include "content/people/DunkLeap.h"
#include "content/people/PlayClips.h"
#include "engine/animation/Animator.h"

namespace drovana {

struct AthleteDesign {
    MaterialPtr kit;           // shows one of the "kits/" pictures
    int number = 0;            // on the jersey
    int looks = 0;             // any number: skin and hair
    bool leapsToShoot = false; // lets go of a shot at height 2.7, not 2.05
};

struct Athlete {
    Animator& animator;
    Model& model;
    DunkLeap& leap;
};

// Makes a node a basketball player, 2 tall with its origin at the feet and facing +z, and gives it the
// child nodes that the rules look for on him. The caller binds the animator's events and exit hook.
Athlete addAthlete(Node& node, const AthleteDesign& design);

} // namespace drovana
