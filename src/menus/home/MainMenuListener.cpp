/*
 * Runs the main menu and turns its buttons into a choice of mode, screen or scene. A handler that
 * starts a match or a competition first sets the shared mode values and, where a menu follows, the
 * MenuManager states, and only then leaves by handOver() or a scene load. The club league has a
 * second way in: a rewarded video leads to worldCupUnlock, which calls startTournament() while the
 * menu is enabled. The career screen derives from this class, so a change to a shared handler
 * reaches that screen too.
 */
#include "menus/home/MainMenuListener.h"

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "core/Singleton.h"
#include "core/widgets/OpenUrlOnButtonClick.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "menus/ScreenNames.h"
#include "menus/home/EnterMode.h"
#include "menus/onboarding/TutorGuideMenuManager.h"
#include "menus/onboarding/TutorialManager.h"
#include "modes/training/ChallengeTime.h"
#include "modes/training/ChallengesSelector.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/Analytics.h"
#include "platform/services/Links.h"
#include "services/ads/AdController.h"
#include "services/rewards/PluginCallBacksManager.h"

namespace drovana {
namespace {

using GameMode = GameModeManager::GameMode;
using HubMode = DataHandler::Mode;
using State = MenuManager::MenuState;
using SubMode = TrainingModeManager::TraingMode;

constexpr float kRateCheckDelay = 1; // seconds

// Records the main menu as the screen to return to, whichever screen calls it. A derived screen
// that wants another way back must set previousState after the call.
void moveOnTo(State state) {
    MenuManager::state = state;
    MenuManager::previousState = State::MAIN_MENU;
}

bool isTrainingCompleted() {
    return Preferences::isSet("TrainingCompleted");
}

// Only the value 1 means open; any other result of the comparison keeps the challenges locked.
bool areChallengesOpen() {
    return ChallengeTime::GetCompareTime() == 1;
}

// While a run of it holds a ticket, whether a video or the career screen's fee gave it.
bool isLeagueOpenHere() {
    return BasketBallConstants::GetNewWorldCupUnlock() != 0 || BasketBallConstants::isTournamentUnlock();
}

} // namespace

void MainMenuListener::onStart() {
    worldCupUnlock.subscribe(*this, &MainMenuListener::startTournament);
    AdController::shouldShowAoa = true;
    BasketBallConstants::loadMySelectedTeam();
    ControllerScript::playedFirstTime();
    Time::setScale(1);
    // Real time keeps the button pulsing between 0.9 and its full width and height whatever the
    // time scale is.
    scaleFrom(beginButton->child(1), {0.9F, 0.9F, 0},
              {.duration = 1, .ease = Ease::InOutSine, .loop = Tween::Loop::PingPong, .inRealTime = true});

    // The count is raised only after this test, so the first menu of a run finds 0 and shows the
    // begin button even to a player who has completed the training. A later menu finds 1 or more
    // and goes straight to the modes.
    if (menuLoad > 0 && isTrainingCompleted()) {
        Starter();
    } else {
        showModes(false);
    }
    ++menuLoad;
    TutorGuideMenuManager::openIfDue();
    after(kRateCheckDelay, &MainMenuListener::doRateUs);
    claimInstance(instance, *this);
    MenuManager::fromGameplay = false;
}

// The event is static and outlives this menu, so the subscription made in onStart() has to end
// here. The career screen inherits this step although its own empty onStart() never subscribes.
void MainMenuListener::onDisable() {
    worldCupUnlock.unsubscribe(*this);
}

void MainMenuListener::showModes(bool shown) {
    modeButtons->setActive(shown);
    beginButton->setActive(!shown);
}

// Completed training leads to the modes, and tutorial pages already viewed lead to the training
// match. Otherwise the pages open first, and their viewed event starts the match later.
void MainMenuListener::beginButtonClicked() {
    if (isTrainingCompleted()) {
        Starter();
    } else if (ControllerScript::hasUserViewedTutorial()) {
        OpenTraningMatch();
    } else {
        auto& pages = *instantiate(screens::kTutorialPages)->get<TutorialManager>();
        pages.viewed.subscribe(*this, &MainMenuListener::OpenTraningMatch);
    }
}

void MainMenuListener::backButtonClicked() {
    showModes(false);
}

// Clears the hub mode that an earlier choice left behind, then brings the best score, the
// challenge lock and the league label up to date. Both the begin button and onStart() come through
// here, so what must be fresh when the modes appear belongs here.
void MainMenuListener::Starter() {
    hub().mode = HubMode::OFF;
    best->text = toText(BasketBallConstants::getBestScore());
    showModes(true);
    LockUnlockChallenges();
    showLeagueChip();
}

// A video, or a start-over in the settings opened above the menu, can change the league's ticket while the
// menu shows.
void MainMenuListener::onFrame() {
    showLeagueChip();
}

// The club league's card asks for a video while no run of it holds a ticket.
void MainMenuListener::showLeagueChip() {
    // The label is optional, and a menu without one skips this.
    if (worldCupAdLabel) worldCupAdLabel->setActive(!isLeagueOpenHere());
}

void MainMenuListener::OpenQuickGame() {
    Analytics::customEvent("Game Mode", {{"Quick", 1}});
    enterMode(HubMode::QUICK, GameMode::QUICK_MATCH);
    moveOnTo(State::VERSUS_MENU);
    handOver(*this, hub().Menu_Versus);
}

// Callers must return at once on true, because this screen has then already been handed over.
bool MainMenuListener::leftToChooseTeam() {
    if (!hub().mySelectedTeam.empty()) return false;
    MenuManager::state = State::TEAM_SELECTION_MENU;
    handOver(*this, hub().Menu_RegionTeamSelection);
    return true;
}

void MainMenuListener::OpenCareerModeClicked() {
    MenuManager::previousState = State::MAIN_MENU;
    TrainingModeManager::mode = SubMode::NULL_;
    if (leftToChooseTeam()) return;
    MenuManager::state = State::SELECTION_MENU;
    handOver(*this, hub().Menu_ModeSelection);
}

// The team check comes before enterMode(), so a player sent off to choose a team leaves with the
// hub and game modes unchanged. Only the training mode has been cleared by then.
void MainMenuListener::StoryModeButtonClicked() {
    TrainingModeManager::mode = SubMode::NULL_;
    if (leftToChooseTeam()) return;
    enterMode(HubMode::QUICK, GameMode::STORY);
    moveOnTo(State::STORY_MENU);
    handOver(*this, hub().Menu_StoryMode);
}

void MainMenuListener::MapModeButtonClicked() {
    StoryModeButtonClicked();
}

// Without a ticket nothing starts here: the click only asks for a video, and the league begins
// once worldCupUnlock is raised. The reward state is set before ShowAd() so that it already names
// the league when the video pays out. With no AdController the click does nothing.
void MainMenuListener::OnClick_Tournamet() {
    if (isLeagueOpenHere()) {
        startTournament();
    } else if (AdController::instance) {
        PluginCallBacksManager::rewardCurrentState = PluginCallBacksManager::AdRewardStates::WorldCupReward;
        AdController::instance->ShowAd(AdController::AdType::REWARDED);
    }
}

// The run that this begins holds a ticket, which the career screen honours.
void MainMenuListener::startTournament() {
    BasketBallConstants::unLockTournament();
    Analytics::customEvent("Game Mode", {{"Tournament", 1}});
    enterMode(HubMode::TOURNAMENT, GameMode::TOURNAMENT);
    moveOnTo(State::TOURNAMENT_MENU);
    handOver(*this, hub().Menu_TornamentLevel);
}

// Serves both the button and the viewed event of the tutorial pages. It loads a scene, so it needs
// neither a menu state nor a handOver().
void MainMenuListener::OpenTraningMatch() {
    Analytics::customEvent("Game Mode", {{"Traning", 1}});
    enterMode(HubMode::TRAINING, GameMode::TRAINING, SubMode::BASICS);
    ControllerScript::LoadGamePlayScene();
}

void MainMenuListener::OpenShootingMatch() {
    Analytics::customEvent("Game Mode", {{"Shooting", 1}});
    // The hub is in training while the game mode is a quick match, and the training mode falls
    // back to NULL_. OpenTraningMatch() differs in both of the latter values.
    enterMode(HubMode::TRAINING, GameMode::QUICK_MATCH);
    ControllerScript::loadShootingScene();
}

// When the ladder has no next challenge to start, a closed timer ends the click with nothing
// changed. An open one clears the counts and the stored time and begins again at challenge 0.
void MainMenuListener::OnClick_OpenChallenges() {
    const ChallengesSelector& ladder = *ChallengesSelector::instance;
    if (!ladder.startNextChallenge()) {
        if (!areChallengesOpen()) return;
        Preferences::setInt("TotalCompletedChallenges", 0);
        Preferences::setInt("ChallengesCompleted", 0);
        Preferences::setString("TimeToOpenChallenges", "");
        ladder.SetChallengeMatch(0);
    }
    if (AdController::instance) AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);
    enterMode(HubMode::TRAINING, GameMode::TRAINING, SubMode::CHALLENGES);
    moveOnTo(State::CHALLENGES_MENU);
    node().root().destroy();
}

void MainMenuListener::OnClick_ChallengesContinue() {
    challengeCompletionPanel->setActive(false);
    modeButtons->setActive(true);
}

// Goes to the challenges screen without asking the ladder or the timer, and without an ad.
void MainMenuListener::OnClick_TestingChallenges() {
    enterMode(HubMode::TRAINING, GameMode::TRAINING, SubMode::CHALLENGES);
    moveOnTo(State::CHALLENGES_MENU);
    handOver(*this, hub().Menu_Challenges);
}

void MainMenuListener::LockUnlockChallenges() {
    showChallengesOpen(areChallengesOpen());
}

// Shows the challenges as open without comparing the time again, unlike LockUnlockChallenges().
void MainMenuListener::UnlockChallengesFromTimer() {
    showChallengesOpen(true);
}

void MainMenuListener::showChallengesOpen(bool open) {
    OnImage->setActive(open);
    lockImage->setActive(!open);
    lockTimer->setActive(!open);
}

void MainMenuListener::kitSelectionMenu() {
    // The versus screen opens the same kit screen but keeps its mode; OFF marks a visit with no
    // match ahead.
    hub().mode = HubMode::OFF;
    handOver(*this, hub().Menu_KitSelection);
}

void MainMenuListener::openStadiumSelectionMenu() {
    moveOnTo(State::STADIUM_SELECTION_MENU);
    handOver(*this, hub().Menu_StadiumShop);
}

void MainMenuListener::openPlayersAchievementMenu() {
    moveOnTo(State::ACHIEVEMENT_MENU);
    handOver(*this, screens::kAchievements);
}

void MainMenuListener::SettingsButtonClicked() {
    MenuManager::state = State::SETTING_MENU;
    handOver(*this, hub().Menu_Settings);
    TutorGuideMenuManager::moveTo(TutorGuideMenuManager::TutorGuideState::CHANGE_TEAM);
}

void MainMenuListener::doRateUs() {
    constexpr int kFirstSession = 3;
    const int session = Preferences::getInt("SessionNumber");
    Log::info("In doRateUs");
    Log::info("Rate Game Session: {}", session);

    // A missing session number counts as 3 here, which is odd, so nobody is asked. Session 4 is
    // left out as well, so sessions 2, 6 and 8 pass while 3, 4 and 5 do not. The rateus flag is
    // set even for a player who has already rated, which ends the question for later calls too.
    const bool isOdd = Preferences::getInt("SessionNumber", kFirstSession) % 2 != 0;
    if (isOdd || session == kFirstSession + 1 || DataHandler::rateus) return;
    DataHandler::rateus = true;
    if (!ControllerScript::hasUserRatedApp()) instantiate(hub().Menu_RateUs);
}

// The rating is recorded on the click itself, before the store page opens and even when there is
// no store button.
void MainMenuListener::RateUsButtonClicked() {
    ControllerScript::userHasRatedApp();
    if (storeButton) storeButton->OnClick();
}

void MainMenuListener::RateUsDialog() {
    Analytics::customEvent("Rate Us", {{"Clicked", 1}});
}

void MainMenuListener::MoreGamesButtonClicked() {
    Links::openDeveloperPage();
}

void MainMenuListener::deleteTutorialKey() {
    // Only the guide's key goes. Reloading the scene makes a new menu, whose onStart() asks again
    // whether the guide is due.
    Preferences::erase(TutorGuideMenuManager::kFinishedKey);
    ControllerScript::LoadMenuScene();
}

// The erase comes first, so both setup calls and the resets work on emptied preferences. The
// transaction object lives until the function returns and so spans all these steps. The menu scene
// loads last, when the shared values have been reset.
void MainMenuListener::clearAll() {
    const Preferences::Transaction transaction;
    Preferences::eraseAll();
    hub().setup();
    hub().setupConstants();
    BasketBallConstants::wcQuitAndResetStaticVariables();
    BasketBallConstants::SuddenDeathQuitAndResetStaticVariables();
    BasketBallConstants::KnockoutQuitAndResetStaticVariables();
    BasketBallConstants::tournamentQuitAndResetStaticVariables();
    ControllerScript::LoadMenuScene();
}

} // namespace drovana
