/*
 * Serves several nodes of one result screen, each with its own copy of this component, and lets
 * the node's name decide what that copy does. Renaming a node therefore changes or ends its part.
 */
#include "menus/results/MatchSummaryMenuListener.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Picture.h"
#include "modes/league/TorunametManagerScript.h"
#include "platform/Log.h"

namespace drovana {

void MatchSummaryMenuListener::onCreate() {
    const DataHandler& hub = *DataHandler::instance;
    const std::string& name = node().name;
    const bool isDraw = ControllerScript::matchDraw;
    if (name == "WonLogo" || name == "LostLogo") {
        const bool userComesFirst = isDraw || ControllerScript::winningTeam == hub.mySelectedTeam;
        // After a loss `userComesFirst` is false, so "WonLogo" gets the rival's flag and
        // "LostLogo" the player's. A draw puts the player's flag on "WonLogo".
        const bool showsUser = userComesFirst == (name == "WonLogo");
        node().get<Picture>()->sprite =
            hub.myflag(showsUser ? hub.mySelectedTeam : ControllerScript::team2Name);
    }
    // Only the verdict that fits stays: a draw removes "WonOrLost", any other result removes
    // "MatchDraw".
    if (name == (isDraw ? "WonOrLost" : "MatchDraw")) node().destroy();
}

void MatchSummaryMenuListener::onStart() {
    if (node().name == "TournamentSubTitle" && TorunametManagerScript::instance()) Log::info("Exists");
    if (node().name == "LostLogo") Time::setScale(0);
}

void MatchSummaryMenuListener::OnClick() {
    if (node().name == "MainMenuButton") ControllerScript::LoadMenuScene();
}

} // namespace drovana
