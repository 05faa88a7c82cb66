#pragma once

#include <functional>

namespace drovana {

// Draws the consent form, and takes it away when the player has answered.
class ConsentView {
public:
    virtual ~ConsentView() = default;

    virtual void showForm(std::function<void(bool accepted)> answer) = 0;
};

} // namespace drovana
