#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace drovana {

class Label;
class Picture;

// A country's button, which starts a match at once.
class CountrySelectionButtonListener final : public Component {
public:
    Ref<Picture> flag;
    Ref<Label> caption;

    // Also takes the code as its node's name.
    void show(const std::string& code);

    void OnClick();
};

} // namespace drovana
