/*
 * Turns the game's menus, matches, kits and reward panels into analytics events with one parameter
 * each. The Send methods report straight away, while ShowAnalytics waits until Firebase is
 * initialised and can limit an event to a single sending, using a marker in Preferences.
 */
#include "services/analytics/FirebaseAnalysisManager.h"

#include "core/Singleton.h"
#include "engine/scene/Node.h"
#include "engine/text/Format.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/Analytics.h"

namespace drovana {
namespace {

// These tables are indexed by enum value, so their order must follow the enums, and a new enum
// value needs an entry here.
constexpr const char* kStates[] = {"shown", "closed", "clicked", "successfull", "fail"};
constexpr const char* kMenus[] = {"main_menu",      "versus_meun",          "selection_menu",
                                  "settings_menu",  "american_league_menu", "club_clash_menu",
                                  "world_tour_menu"};
constexpr const char* kMatchTypes[] = {"quick_match", "american_league", "club_clash", "world_tour",
                                       "training"};
constexpr const char* kMatchStates[] = {"started", "ended", "halftime", "win", "lost", "draw"};
constexpr const char* kRewardPanels[] = {"player_shop", "free_coin", "coin_alert"};

void sendState(std::string_view event, const std::string& state) {
    Analytics::clientEvent(event, {{"state", state}});
}

} // namespace

void FirebaseAnalysisManager::onStart() {
    if (claimInstance(instance, *this)) node().keepAcrossScenes();
}

std::string FirebaseAnalysisManager::nameOf(State state) {
    return kStates[static_cast<int>(state)];
}

void FirebaseAnalysisManager::ShowAnalytics(const std::string& eventTitle, const std::string& eventname,
                                            const std::string& eventValue, bool isUnique) const {
    // Logged even when nothing is sent. The "n_" may stand anywhere in the title, so "main_menu"
    // would count too.
    if (eventTitle.find("n_") != std::string::npos) Log::info("Event {}: {}", eventTitle, eventValue);
    if (!isFirebaseInitialized) return;

    // For example "n_RemoveAds_Idle-state-shown": a different value counts as a different event.
    const std::string guard = eventTitle + '-' + eventname + '-' + eventValue;
    if (Preferences::getInt(guard, 0) == 0) {
        // The first sending is marked even when isUnique is false, so a later unique call with the
        // same texts is dropped.
        Preferences::setInt(guard, 1);
    } else if (isUnique) {
        return;
    }
    Analytics::clientEvent(eventTitle, {{eventname, eventValue}});
}

void FirebaseAnalysisManager::SendIAPPopAnalysis(State state) {
    sendState("IAP_popup", nameOf(state));
}

void FirebaseAnalysisManager::SendMenuState(Menus menu) {
    sendState("menu", kMenus[static_cast<int>(menu)]);
}

void FirebaseAnalysisManager::SendMatchAnalysis(MatchType type, MatchState state) {
    sendState(kMatchTypes[static_cast<int>(type)], kMatchStates[static_cast<int>(state)]);
}

void FirebaseAnalysisManager::SendMatchRoundsAnalysis(MatchType type, int round) {
    Analytics::clientEvent(kMatchTypes[static_cast<int>(type)], {{"match_rounds", toText(round)}});
}

void FirebaseAnalysisManager::SendKitAnalysis(int kitNum, const std::string& type) {
    // Joined without a separator: kit 3 with type "home" gives "3home".
    sendState("player_kit", toText(kitNum) + type);
}

void FirebaseAnalysisManager::SendRewardShownAnalysis(RewardPanel panel, State state) {
    sendState(kRewardPanels[static_cast<int>(panel)], nameOf(state));
}

} // namespace drovana
