#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace drovana {

class Label;
class Picture;
class Slider;
struct TeamManagement;

// Shows one player of the squad.
class PlayerCard final : public Component {
public:
    std::vector<Sprite> faces; // the shirt number picks one
    bool roundsAverage = true;

    Ref<Picture> face;
    Ref<Picture> flag;
    Ref<Label> shirtNumber;
    Ref<Label> playerName;
    Ref<Label> average;
    Ref<Slider> skill;
    Ref<Label> teamName; // optional

    // In the line-up only.
    Ref<Picture> fitness;
    Ref<Node> substitutionMarker;

    void show(const TeamManagement& player);
};

} // namespace drovana
