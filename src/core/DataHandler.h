#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/TeamManagement.h"
#include "core/tournamentTeam.h"
#include "engine/render/Material.h"
#include "engine/scene/Catalog.h"
#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"
#include "services/InAppState.h"

namespace drovana {

// The hub: what the screens of all modes share and what must survive scene loads. It holds the prices and
// prizes, the running competitions, the kit, floor and ball materials, the flags and the screen templates.
class DataHandler : public Component {
public:
    // The front end's own mode, which is not GameModeManager's. OFF means that no match is being set up.
    enum class Mode { QUICK, TOURNAMENT, KO, TRAINING, OFF, CHALLENGES };
    enum class Winner { PLAYER, AI, DRAW };
    enum class AdRewardStates { Pause, MatchEnd, Insufficient, MapLevel, Header };

    // Selects the counter that rations the offer pop-up.
    enum class ShowPoint { none, kitMenu, ballMenu };

    static inline Ref<DataHandler> instance;

    static inline std::vector<tournamentTeam> tournamentPlayingTeams; // the club league's standings
    static inline bool rateus = false;     // the rate prompt has been offered in this run
    static inline bool isSimulate = false; // the last result was simulated
    static inline bool isRevivedStamina = false;
    static inline float FillBar = 1; // the sprint bar, 0 to 1
    static inline const PerRun perRun{tournamentPlayingTeams, rateus, isSimulate, isRevivedStamina, FillBar};

    Mode mode = Mode::QUICK;
    Winner winner = Winner::PLAYER; // of the last match that was not level
    AdRewardStates rewardCurrentState = AdRewardStates::Pause;
    std::string selectedContinent = "America"; // region key of the table of teams in use
    std::string mySelectedTeam;
    int selectedCountry = 0; // on the world map
    int MapLevelNo = 0;
    int CURRENT_ROUND_NUMBER = 0;
    int neededCoins = 0;
    int CoinsEarnQuickMatchWin = 20;
    int matchesNeedToUpgradeLevel = 5;

    // The squad
    std::vector<TeamManagement> teamPlayerList;
    float PLAYER_PERFORMANCE_VALUE = 0;
    std::array<int, 16> PlayerPrice{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 200, 300, 400, 500, 600}; // by slot
    int totalConsecutiveLoses = 0;
    std::string managerAdvice;

    // The club league
    int coinsToUnlockTournament = 520;
    int coinsEarntournamentWin = 200;
    int coinsEarntournamentMatchWin = 20;
    int coinsEarntournamentMatchDraw = 10;
    int coinsEarntournamentMatchLose = 0;
    int coinsToRestartKnockoutMatch = 100; // despite its name, the price of replaying a league match
    int tournamentMatchWinPoints = 2;
    int tournamentMatchDrawPoints = 1;
    int tournamentMatchLosePoints = 0;
    int tournamentTotalMatches = 9;
    int tournamentMatchNumber = 0; // matches played
    int tournamentSave = 0;
    std::string tournamentOppenentTeam; // also of a world-cup group match

    // The three-round knockout
    int knockoutTotalMatches = 3;
    int knockoutMatchNumber = 0; // opponents beaten
    int knockoutSave = 0;
    std::vector<std::string> knockoutPlayingTeams;

    // The knockout ladder
    int coinsToUnlockKnockOut = 300;
    int coinsToWinSuddenDeathTournament = 150;
    int coinsToWinSuddenDeathMatch = 20;
    int coinsEarnKnockoutLose = 0;
    int coinsToRestartSuddenDeathMatch = 100;
    int suddenDeathTotalMatches = 8;
    int suddenDeathMatchNumber = 1; // the current match; 9 once all are won
    int isSuddenMatchWinner = 0;    // 1 while the run is unbroken

    // The world cup
    int coinsToUnlockWorldCup = 150;
    int coinsToWinCup = 250;
    int coinsToLooseCup = 50;
    int coinsEarnWCMatchWin = 30;
    int coinsEarnWCMatchDraw = 5;
    int coinsEarnWCMatchLose = 0;
    int coinsToRestartwcMatch = 120;
    int wcMatchWinPoints = 2;
    int wcMatchDrawPoints = 1;
    int wcMatchLosePoints = 0;
    int wcTotalMatches = 3;  // group matches a team
    int wcMatchNumber = 0;   // group matches played
    int wcknockoutMatch = 0; // knock-out rounds played, 0 to 3
    int wctournamentSave = 0;
    std::vector<tournamentTeam> wcPlayingTeams; // four groups of four
    std::vector<tournamentTeam> wcKOTeams;
    std::vector<tournamentTeam> wcSFTeams;
    std::vector<tournamentTeam> wcFinalTeams;

    // Looks, each list by item index
    int currentPlayerKit = 0;
    int currentEenemyKit = 0;
    int currentGround = 0;
    MaterialPtr playerKit;
    MaterialPtr enemyKit;
    MaterialPtr Ground;
    MaterialPtr BallMaterial;
    std::vector<TexturePtr> kits;
    std::vector<Sprite> kitsAvtars;
    std::vector<TexturePtr> groundTextures;
    std::vector<TexturePtr> ballTextures;
    std::vector<Sprite> allflags; // named like the teams, with the fallback first

    TemplateName cashExplodeEffect = "cashExplodeEffect";
    TemplateName ExplosionBolt = "ExplosionBolt";

    TemplateName Menu_StadiumShop = "Menu_StadiumShop";
    TemplateName Menu_BallShop = "Menu_BallShop";
    TemplateName Menu_Loading = "Menu_Loading";
    TemplateName Menu_Header = "Menu_Header";
    TemplateName Menu_Alert = "Menu_Alert";
    TemplateName Menu_CoinAlert = "Menu_CoinAlert";
    TemplateName Menu_Pause = "Menu_Pause";
    TemplateName Menu_Main = "Menu_Main";
    TemplateName Menu_Settings = "Menu_Settings";
    TemplateName Menu_KitSelection = "Menu_KitSelection";
    TemplateName Menu_Summary = "Menu_Summary";
    TemplateName Menu_RegionTeamSelection = "Menu_RegionTeamSelection";
    TemplateName Menu_TornamentLevel = "Menu_TornamentLevel";
    TemplateName Menu_ModeSelection = "Menu_ModeSelection";
    TemplateName Menu_Versus = "Menu_Versus";
    TemplateName Menu_RateUs = "Menu_RateUs";
    TemplateName Menu_PlayerLineUp = "Menu_PlayerLineUp";
    TemplateName Menu_MatchEnd_Tournament = "Menu_MatchEnd_Tournament";
    TemplateName Menu_SuddenDeathTournament = "Menu_SuddenDeathTournament";
    TemplateName Menu_MatchEnd_Quick = "Menu_MatchEnd_Quick";
    TemplateName Menu_MatchEndMenu_Knockout = "Menu_MatchEndMenu_Knockout";
    TemplateName Menu_MatchEnd_Shooting = "Menu_MatchEnd_Shooting";
    TemplateName Menu_Victory = "Menu_Victory";
    TemplateName Menu_Challenges = "Menu_Challenges";
    TemplateName Menu_InAppPpUp = "Menu_InAppPpUp";
    TemplateName MRECMenu = "MRECMenu";
    TemplateName Menu_wcGroupStage = "Menu_wcGroupStage";
    TemplateName Menu_wcKnockOuts = "Menu_wcKnockOuts";
    TemplateName Menu_wcLooseDialog = "Menu_wcLooseDialog";
    TemplateName Menu_wcLossMenu = "Menu_wcLossMenu";
    TemplateName Menu_StoryMode = "Menu_StoryMode";
    TemplateName Menu_SubStory = "Menu_SubStory";

    // Apply the stored kit, floor and ball, and grant the items that are owned from the start.
    void setup();
    void setupConstants();

    // An index outside its list gives the default item.
    void changePlayerkit(int target);
    void changeEnemyKit(int target);
    void setupGroudTexture(int target);
    void setupBallTexture(int target);
    void changeGroundTexture();

    // Dresses the opponent in any kit but the player's and kit 0.
    void drawEnemyKit();

    // The flag or crest of a team, or the fallback.
    const Sprite& myflag(std::string_view name) const;

    void unlockPlayers();
    void unlockallKits();
    void unlockallBall();
    void unlockallEnvr();

    // Opens the offer pop-up on the first of every three requests from a shop, and always for `none`.
    void SpawnInAppPopUpDialogue(InAppState state, bool isRewarded, ShowPoint showPoint);
    void SpawnARandomPopUp();

    // Counts a request, and tells whether it is one that opens the pop-up.
    bool AllowPopUp(ShowPoint showPoint);

    void showFullScreenAd();

    // How many round summaries the player has seen.
    static int GetValue();
    static void Setvalue(int val);

private:
    void onCreate() override;
    void onSuspend(bool suspended) override;

    int kitMenuCall = 0;
    int ballMenuCall = 0;
};

// The data hub, for short.
inline DataHandler& hub() {
    return *DataHandler::instance;
}

} // namespace drovana
