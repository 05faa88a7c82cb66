#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/services/Links.h"

namespace drovana {

// A button that leads to an app's page in the store.
class OpenUrlOnButtonClick : public Component {
public:
    std::string androidURL; // the app's package id

    void OnClick() { Links::openStorePage(androidURL); }
};

} // namespace drovana
