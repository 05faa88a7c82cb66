#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace drovana {

// Sends the analytics client's events that have one text parameter.
class FirebaseAnalysisManager : public Component {
public:
    // The names of all these values are sent as they are spelt.
    enum class State { shown, closed, clicked, successfull, fail };
    enum class Menus {
        main_menu,
        versus_meun,
        selection_menu,
        settings_menu,
        american_league_menu,
        club_clash_menu,
        world_tour_menu,
    };
    enum class MatchType { quick_match, american_league, club_clash, world_tour, training };
    enum class MatchState { started, ended, halftime, win, lost, draw };
    enum class RewardPanel { player_shop, free_coin, coin_alert };

    static inline Ref<FirebaseAnalysisManager> instance;

    bool isFirebaseInitialized = false;

    static std::string nameOf(State state);

    // With `isUnique`, each combination of the three texts is sent once per install.
    void ShowAnalytics(const std::string& eventTitle, const std::string& eventname,
                       const std::string& eventValue, bool isUnique) const;

    void SendIAPPopAnalysis(State state);
    void SendMenuState(Menus menu);
    void SendMatchAnalysis(MatchType type, MatchState state);
    void SendMatchRoundsAnalysis(MatchType type, int round);
    void SendKitAnalysis(int kitNum, const std::string& type);
    void SendRewardShownAnalysis(RewardPanel panel, State state);
    void AddMatchData(MatchType type, MatchState state) { SendMatchAnalysis(type, state); }
    void AddRoundData(MatchType type, int round) { SendMatchRoundsAnalysis(type, round); }

private:
    void onStart() override;
};

} // namespace drovana
