#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// A story level's button, on a node that is named with the level's number.
class OpenLevels final : public Component {
public:
    void OnClick() const;

    // Goes on to the versus screen. A story or level that does not exist keeps the last opponent.
    static void playCurrentLevel(const Component& from);
};

} // namespace drovana
