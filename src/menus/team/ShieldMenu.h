#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace drovana {

// Names the team of one shield of a ChooseTeam picker.
class ShieldMenu final : public Component {
public:
    std::string nameTeam;
};

} // namespace drovana
