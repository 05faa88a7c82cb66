#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace drovana {

class Label;
class Picture;

// Chooses the player's own team: first a region, then one of its teams. A new player starts here.
class RegionTeamSelectionMenuListener final : public Component {
public:
    // Its button is named with its place in the region's table, counted from 1.
    struct Row {
        Ref<Node> button;
        Ref<Picture> flag;
        Ref<Label> name;
        Ref<Node> chosenMark;
    };

    Ref<Node> continentParent;
    Ref<Node> countryList;
    Ref<Node> countryPanel; // the regions
    Ref<Node> teamPanel;    // the teams of one region
    Ref<Node> leaveButton;  // not for a new player, who has yet to choose
    std::vector<Row> regions;

    // The tab is named with its region's key.
    void SelectContinent(const Node& tab);
    void SelectCountry(const Node& button);
    void backtoCountries();
    void backButtonClicked();
    static void setCurrentTeamIndicator();

private:
    void onCreate() override;

    void fillRows();
};

} // namespace drovana
