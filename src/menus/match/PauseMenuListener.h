#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace drovana {

class Button;
class Picture;

// The pause menu of a match and of the shooting game. The game stands still while it is open.
class PauseMenuListener : public Component {
public:
    Ref<Picture> musicStatus;
    Sprite on;
    Sprite off;
    Ref<Button> restartButton;

    void ResumeButtonClicked();
    void MusicStatus();
    void RestartButtonClicked();
    void EndMatchButtonClicked();

    // Leave for the main menu: a confirmation saves the knockout or league run, and a cancellation clears it.
    static void AlertDialogConfirmButtonClicked();
    static void AlertDialogtournamentConfirmButtonClicked();
    static void AlertDialogCancelButtonClicked();
    static void AlertDialogtournamentCancelButtonClicked();

private:
    void onCreate() override;

    void showSoundStatus();
    void unpause();
    void forfeitWorldCupMatch();

    Ref<Node> mobileJoystick; // absent in the shooting game
};

} // namespace drovana
