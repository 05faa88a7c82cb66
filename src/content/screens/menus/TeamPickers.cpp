// Two other ways of choosing teams, which work but to which no screen leads.

#include "content/kit/Builder.h"
#include "content/screens/menus/MenuScreens.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "menus/HandOver.h"
#include "menus/team/ChooseTeam.h"
#include "menus/team/SetShield.h"
#include "menus/team/ShieldMenu.h"
#include "menus/team/TeamSelectionManager.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

using namespace theme;

// The string serves twice: it tells ChooseTeam and SetShield which side they work for, and it is
// the Preferences key that addShieldSide looks up. Renaming it leaves a choice stored under the
// old key unseen.
constexpr const char* kHome = "Local";
constexpr const char* kAway = "Visit";

// The pickers have no way out of their own.
Action backToMainMenu(Builder ui) {
    // DataHandler::instance is read when the button is pressed, not while the screen is being
    // built.
    return Action::on("back", ui.widget(),
                      [](Widget& screen) { handOver(screen, DataHandler::instance->Menu_Main); });
}

// Returns the picture between the two arrows, so that the caller can store it as that side's logo.
// Both arrows pass on the team number, which lets one picker serve both sides.
Builder addArrowSide(Builder panel, TeamSelectionManager& picker, int team) {
    const Builder line = panel.row().grow();
    line.roundButton(Icon::Back, ACTION(picker, selectPreviousTeam, team));
    const Builder logo = line.picture();
    line.roundButton(Icon::Next, ACTION(picker, selectNextTeam, team));
    return logo;
}

void buildArrowPicker(Builder ui) {
    auto& picker = ui.attach<TeamSelectionManager>();
    picker.arrayOfTeamLogo = ControllerScript::getArrayOfTeams();
    const Frame screen = ui.screen("Pick the teams");
    screen.back(backToMainMenu(ui));
    // The number has to agree with the field: 1 goes with team1Logo, 2 with team2Logo.
    picker.team1Logo = addArrowSide(screen.panel("Your team"), picker, 1);
    screen.picture(Assets::sprite("menus/versus")).width(180);
    picker.team2Logo = addArrowSide(screen.panel("Opponent"), picker, 2);
}

// Each call attaches a ChooseTeam of its own to the panel, so the two sides keep separate shield
// lists.
void addShieldSide(Builder panel, const char* key) {
    auto& picker = panel.attach<ChooseTeam>();
    picker.localOrVisit = key;
    picker.normalMaterial = kWhite.withAlpha(0.3F);
    picker.selectMaterial = kWhite;

    const Builder grid = panel.grid(2).grow();
    for (const std::string team : {"Blue", "Green", "Red", "Gold"}) {
        // The word is the end of the sprite's path, the node's name and the shield's team at once:
        // "Red" loads Textures/Shield_Red. A new entry therefore needs a sprite of that name.
        auto& shield = grid.picture(Assets::sprite("Textures/Shield_" + team))
                           .named(team)
                           .blocking()
                           .attach<ShieldMenu>();
        shield.nameTeam = team;
        picker.shields.emplace_back(shield);
    }

    // The strip is built in either case and hidden if nothing is stored for this side. The check
    // runs once, while the screen is built.
    const Builder last = panel.well().asRow().height(76).hidden(!Preferences::has(key));
    last.caption("Last played");
    last.picture().width(52).attach<SetShield>().localOrVisiting = key;
}

void buildShieldPicker(Builder ui) {
    const Frame screen = ui.screen("Pick the shields");
    screen.back(backToMainMenu(ui));
    addShieldSide(screen.panel("Home"), kHome);
    addShieldSide(screen.panel("Away"), kAway);

    // The two pickers look out for a finger on it themselves.
    screen.next("Play", {"play", [] {}}, Icon::Play).tagged(ChooseTeam::kPlayButtonTag);
}

} // namespace

void addTeamPickers(Catalog& catalog) {
    catalog.addScreen({"Menus/ArrowTeamPicker", buildArrowPicker, scenes::kMenus});
    catalog.addScreen({"Menus/ShieldTeamPicker", buildShieldPicker, scenes::kMenus});
}

} // namespace drovana
