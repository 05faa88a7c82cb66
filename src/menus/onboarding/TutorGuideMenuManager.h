#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace drovana {

class Button;
class Label;

// A guide laid over the menus that walks a new player from choosing a team to a first upgrade. Each step
// says what to do, points at one button and switches the others off. The screens move it on.
class TutorGuideMenuManager final : public Component {
public:
    enum class TutorGuideState {
        SETTINGS,
        CHANGE_TEAM,
        SELECT_COUNTRY,
        AGE,
        AUTO_REPLAY,
        REPLAY,
        QUICK_MATCH,
        EDIT_PLAYER,
        ACCURACY,
        QUICKNESS,
        BACK,
        FINISHED,
    };

    static constexpr const char* kTag = "TutorGuide";
    static constexpr const char* kFinishedKey = "TutorialGuide";

    static inline Ref<TutorGuideMenuManager> tInstance;

    Ref<Label> message;
    Ref<Node> arrow;
    Ref<Node> messageWidget;

    TutorGuideState state = TutorGuideState::SETTINGS;
    bool shouldCheckBoxCollider = false; // asks for the buttons to be gated anew
    std::string boxColliderObject;       // the name of the step's target

    // Opens the guide for a player who has done the training and has not been through it yet.
    static void openIfDue();

    // These do nothing, or answer false, when there is no guide.
    static void moveTo(TutorGuideState step);
    static bool isAt(TutorGuideState step);
    // Lies over the dialogs that are open now. It opens on the main menu, under the settings that it leads
    // through.
    static void comeOver();

    // Switches on every button that the guide has switched off.
    void release();

    // Ends the guide for good.
    void finish();

private:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

    void gate();
    void switchOffButtons(Node& under);
    bool letsThrough(Node& button) const;
    void pointAt(const char* name);

    std::vector<Ref<Button>> obj; // switched off by the last gating
};

} // namespace drovana
