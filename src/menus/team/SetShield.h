#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace drovana {

// Shows, in the Picture beside it, the shield that a ChooseTeam picker has stored.
class SetShield final : public Component {
public:
    std::string localOrVisiting; // the preference to read

private:
    void onStart() override;
};

} // namespace drovana
