#pragma once

#include <vector>

#include "menus/home/MainMenuListener.h"

namespace drovana {

class Picture;

// A knockout of three rounds against drawn clubs. The career's knockout is played on the ladder instead.
class KnockoutLevelsMenuManager final : public MainMenuListener {
public:
    Ref<Node> arrowPointingCurrentMatch;
    Ref<Label> matchTitleLabel;
    std::vector<Ref<Picture>> arrayOfFlags; // by round; child 0 of each covers it until it is reached
    Ref<Node> menuItemsWidget;

    void nextButtonClicked();
    void backButtonClicked();

private:
    void onStart() override;
};

} // namespace drovana
