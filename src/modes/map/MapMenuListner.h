#pragma once

#include "engine/scene/Component.h"

namespace drovana {

class LevelMap;

// The screen of the level map. A level that the token reaches opens the versus screen.
class MapMenuListner final : public Component {
public:
    Ref<LevelMap> map;
    int SelectedLevelNumber = 0;

    void OnLevelSelected(int number);
    void OnLevelReached(int number);
    void backButton();

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace drovana
