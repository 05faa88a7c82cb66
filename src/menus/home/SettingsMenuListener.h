#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"

namespace drovana {

class Picture;

// The settings: sound, the way to both team screens, and the resets of the knockout and the league.
class SettingsMenuListener final : public Component {
public:
    // The open alert is one of this screen's, and leaves the ads as they are.
    static inline bool alertFromSettingsMenu = false;

    Ref<Picture> selectedTeam;
    Ref<Picture> musicStatus;
    Sprite on;
    Sprite off;

    void MusicStatus();
    void ResetKnockout();
    void ResetTournament();
    void AlertDialogConfirmButtonClicked();
    void ChangeTeam();
    void ChangeLogoAndUniform();
    void CloseDialog();
    static void OpenTutorial();

private:
    static inline const PerRun perRun{alertFromSettingsMenu};

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    void showSound();
    void askToReset(const char* question);
    void leaveForTeamScreen(const std::string& screen);

    bool isKnockoutAlertDialog = false;
};

} // namespace drovana
