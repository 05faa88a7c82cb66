#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace drovana {

// The pages that explain the controls, shown one at a time before the first training.
class TutorialManager final : public Component {
public:
    std::vector<Ref<Node>> arrayOfTutorialItems;
    Ref<Node> nextButton;

    // Raised when the last page has been turned.
    Event<> viewed;

    void nextButtonClicked();

private:
    void onCreate() override;

    void showPage();

    std::size_t indexOfTutorialItem = 0;
};

} // namespace drovana
