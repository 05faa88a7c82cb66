/*
 * Builds the three screens that lead a new player in: the team welcome, the illustrated tutorial
 * pages and the guide that speaks over the menus. Each attaches its script and gives it the parts
 * to show, hide or write to, while the order in which they appear is left to the script. The
 * welcome keeps its speech, offer and progress panel together on one stage. The tutorial makes a
 * spread for each entry of kPages and collects them in order for TutorialManager. The guide lies
 * on the dialog layer and comes with a function that opens the menus beneath it.
 */
#include <array>

#include "content/kit/Builder.h"
#include "content/screens/match/HudParts.h"
#include "content/screens/menus/MenuScreens.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "menus/ScreenNames.h"
#include "menus/home/MainMenuListener.h"
#include "menus/onboarding/BuildTeamScript.h"
#include "menus/onboarding/TutorGuideMenuManager.h"
#include "menus/onboarding/TutorialManager.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

using namespace theme;

// Shared by the team manager's speech box and the guide's message, so a change here shows in both.
constexpr PanelStyle kSpeech{.top = kWhite, .bottom = Color::hex(0xDCE5FA), .radius = 22, .shadowSize = 22};

// Reads the selected team while building, so DataHandler::instance and its mySelectedTeam must be
// set by then. The welcome calls it twice, once for the offer and once for the progress panel.
void addTeamBanner(Builder column) {
    const DataHandler& hub = *DataHandler::instance;
    column.flag(220, hub.myflag(hub.mySelectedTeam));
    column.title(hub.mySelectedTeam, 76);
}

void addSpeech(Builder place, BuildTeamScript& script) {
    const Builder box = place.column(14).size(640, kFit).plate(kSpeech).padding({36, 40, 36, 22});
    // The offset of -16 lifts the badge over the upper edge of the box, and the box's top padding
    // of 40 keeps the text below it.
    box.badge("Team manager").floating().at(kTopLeft, {28, -16});
    script.advice = box.text("", 32).left().color(kNight);
    const Builder hint = box.row(8).justify(1);
    // Makes the label's shadow fully transparent for this blue text on a pale plate.
    hint.heading("Tap to continue", 28).color(kBlue).node().get<Label>()->shadowColor.a = 0;
    hint.icon(Icon::Next, 18).color(kBlue);
    script.dialogBox = box;
}

// Speech, offer and progress panel are siblings on the same stage, and none is hidden here. The
// script gets a reference to each one and decides which is in view.
void buildTeamWelcome(Builder ui) {
    // He stands clear of the banner's strip at the bottom.
    constexpr float kCoachWidth = 400;
    auto& script = ui.attach<BuildTeamScript>();
    ui.screen("");
    const Builder stage = ui.stack().maxSize(1280, 1e6F);
    script.TeamManager =
        stage.picture(Assets::sprite("menus/coach")).size(kCoachWidth, kCoachWidth * 1.23F).at(kBottomLeft);

    // The left padding equals the coach's width, so the speech begins beside him. The whole area
    // is one button, which lets a tap anywhere in it, not just on the box, call hidemanager.
    const Builder talk = stage.stack().padding({kCoachWidth, 0, 0, 40}).onClick(ACTION(script, hidemanager));
    // The button contains the entire speech, which would otherwise shift with each tap.
    talk.node().get<Button>()->movesWhenPressed = false;
    script.bg = talk;
    addSpeech(talk, script);

    const Builder offer = stage.column(20).margin({kCoachWidth, 0, 0, 0});
    addTeamBanner(offer);
    offer.primaryButton(Icon::Team, "Build team", ACTION(script, buildTeamButtonCLicked)).size(340, 88);
    // Holds the column with flag, name and button, so hiding it removes the whole offer.
    script.buildButton = offer;

    const Builder progress = stage.panel().size(720, kFit).asColumn(18).padding(40);
    addTeamBanner(progress);
    script.buildProgressBar = progress.bar(kOrange, 30);
    script.status = progress.heading("").color(kSky);
    script.progressPanel = progress;
}

// The pages point to the shared looks of the action buttons, so icon, text, colour and key are not
// repeated here.
struct Page {
    const char* picture;
    const char* title;
    const char* text;
    const ActionLook* button; // none for the stick, which is part of its picture
};

constexpr std::array<Page, 5> kPages{{
    {"menus/tutorial_move", "Move",
     "Drag the stick to steer the player in the ring. Run over a loose ball to pick it up.", nullptr},
    {"menus/tutorial_pass", "Pass",
     "Tap the pass button to find a team-mate. You take over whoever has the ball.", &kPassLook},
    {"menus/tutorial_shoot", "Shoot",
     "The shoot button appears once you are in range. A long shot is worth three points.", &kShootLook},
    {"menus/tutorial_dunk", "Dunk",
     "Close to the basket, tap the dunk button. You have only a few dunks in each match.", &kDunkLook},
    {"menus/tutorial_defend", "Defend",
     "Run into the ball to steal it, or tap the block button to jump in the way of a shot.", &kBlockLook},
}};

// The number indexes kPages without a check and must be below its size.
Builder addPage(Builder pages, std::size_t number) {
    const Page& page = kPages[number];
    const Builder spread = pages.panel().height(520).asRow(28).padding({14, 14, 28, 14});
    const Builder scene = spread.picture(Assets::sprite(page.picture)).width(800).cover().rounded(12);
    // Null on the Move page: no button is drawn over the picture, and the key badge further down
    // names the arrows and W A S D instead.
    if (const ActionLook* look = page.button) {
        addActionButton(scene, look->icon, look->text, "", look->color, 128).at(kTopLeft, {20, 20});
    }

    const Builder words = spread.column(18).grow();
    words.title(page.title, 84).left();
    words.text(page.text, 26).left();
    const Builder keys = words.row(12).justify(0);
    keys.icon(Icon::Keyboard, 28).color(kMuted);
    keys.badge(page.button ? page.button->key : "Arrows or W A S D", kBlue);

    const Builder dots = words.row(10).justify(0).margin({0, 24, 0, 0});
    // One dot for each page. On page 1 of 0 to 4, dot 1 is 40 wide and orange, while the other
    // four are 14 wide and faint.
    for (std::size_t dot = 0; dot < kPages.size(); ++dot) {
        dots.stack()
            .size(dot == number ? 40 : 14, 14)
            .plate(flat(dot == number ? kOrange : kMuted.withAlpha(0.35F), kRound));
    }
    return spread;
}

void buildTutorialPages(Builder ui) {
    auto& tutorial = ui.attach<TutorialManager>();
    const Frame screen = ui.screen("How to play");
    ui.canvas(Layer::Dialog); // over the header, whose settings button would lead away
    // Pages are added in table order, so an index into arrayOfTutorialItems is the page number.
    // They all go into the same screen, and none is hidden here.
    for (std::size_t number = 0; number < kPages.size(); ++number) {
        tutorial.arrayOfTutorialItems.push_back(addPage(screen, number));
    }
    tutorial.nextButton = screen.next("Next", ACTION(tutorial, nextButtonClicked)).margin({0, 0, 30, 0});
}

// The coach speaks from the top left, where the guided screens have nothing but their title.
void buildTutorGuide(Builder ui) {
    auto& guide =
        ui.canvas(Layer::Dialog).tagged(TutorGuideMenuManager::kTag).attach<TutorGuideMenuManager>();

    // Two nodes are needed. The outer one can be placed wherever the guide points, while the inner
    // picture bobs by a tween on its own position. With a single node the tween and the placing
    // would overwrite each other.
    const Builder arrow = ui.stack().size(60, 70).at(kTopLeft).hidden();
    const Builder bobbing = arrow.picture(Assets::sprite("menus/guide_arrow"));
    // Moves over 16 units in 0.4 seconds and then back again, so a full bob takes 0.8 seconds.
    moveFrom(bobbing.node(), {0, 16, 0},
             {.duration = 0.4F, .ease = Ease::InOutSine, .loop = Tween::Loop::PingPong});
    guide.arrow = arrow;

    // Blocking keeps taps on the message from reaching the screen beneath it.
    const Builder box =
        ui.row(14).size(700, 88).at(kTopLeft, {16, 6}).plate(kSpeech).padding({10, 4, 12, 4}).blocking();
    box.picture(Assets::sprite("menus/coach_face")).size(76, 76);
    // The text takes the spare width, which holds the Skip button at the right end however short
    // the message is.
    guide.message = box.text("", 25).grow().left().color(kNight);
    box.button(Icon::Skip, "Skip", ACTION(guide, finish), kNavy).height(kTouchSize).padding({18, 0, 20, 5});
    guide.messageWidget = box;
}

// The main menu after the training, where the guide begins; the settings button is the header's.
void openMainMenu() {
    // Both values are set before the menus are created, so they are in place when the main menu
    // starts. The header is created first, then the main menu.
    Preferences::setInt("TrainingCompleted", 1);
    MainMenuListener::menuLoad = 1;
    instantiate(DataHandler::instance->Menu_Header);
    instantiate(DataHandler::instance->Menu_Main);
}

} // namespace

void addOnboarding(Catalog& catalog) {
    catalog.addScreen({screens::kBuildTeam, buildTeamWelcome, scenes::kMenus});
    catalog.addScreen({screens::kTutorialPages, buildTutorialPages, scenes::kMenus});
    catalog.addScreen({screens::kTutorGuide, buildTutorGuide, scenes::kMenus, openMainMenu});
}

} // namespace drovana
