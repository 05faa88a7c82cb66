#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace drovana {

class ShieldMenu;

// A picker that chooses one side's shield and stores it when the play button is touched. It follows the
// first finger by itself, so a picker for each side can share one play button. No screen leads to it.
class ChooseTeam final : public Component {
public:
    static constexpr const char* kPlayButtonTag = "playbutton";

    std::vector<Ref<ShieldMenu>> shields; // each beside a Picture
    Color normalMaterial;
    Color selectMaterial;
    std::string localOrVisit; // the preference to write: "Local" for the home side
    std::string Selected;

private:
    void onStart() override;
    void onFrame() override;

    void select(const std::string& team);
};

} // namespace drovana
