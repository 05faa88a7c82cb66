/*
 * Builds two menu screens, one that goes from a region to a team and one that picks a club and its
 * kit, and registers both with the catalog. Each builder first attaches a listener, then stores
 * references to the panels, labels and cards in its fields, and binds the clicks to its methods.
 * The listener thus works on nodes that were made here and depends on their names and order. The
 * region screen holds both of its steps at once, as two panels in the same widget, and its team
 * cards start without a flag or name.
 */
#include <array>

#include "content/kit/ArtCard.h"
#include "content/screens/menus/MenuScreens.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "engine/text/Format.h"
#include "menus/ScreenNames.h"
#include "menus/team/RegionTeamSelectionMenuListener.h"
#include "menus/team/TeamSelectionMenuListener.h"

namespace drovana {
namespace {

using namespace theme;

// The team list gets this many cards whatever the region, so raise it when a region outgrows it.
constexpr int kLargestRegion = 12; // teams

struct RegionLook {
    // Looks up the region's teams in ControllerScript and names the card. The title is for
    // display, so "League" can appear as "Clubs I".
    const char* key;
    const char* title;
    Color color;
    std::array<const char*, 3> teams; // whose flags it shows; the last lies on top
};

constexpr std::array<RegionLook, 7> kRegionLooks{{
    {"America", "America", kBlue, {"Argentina", "Brazil", "USA"}},
    {"Europe", "Europe", kPurple, {"France", "Germany", "Spain"}},
    {"Asia", "Asia", kRed, {"India", "Japan", "China"}},
    {"Africa", "Africa", kGreen, {"Egypt", "Senegal", "South Africa"}},
    {"Oceania", "Oceania", kTeal, {"Fiji", "PNG", "Australia"}},
    {"League", "Clubs I", kSky, {"BUL", "WAR", "RCK"}},
    {"League2", "Clubs II", kGold, {"THD", "WLV", "CLT"}},
}};

// DataHandler::instance must exist before either screen is built, as the flags are fetched during
// building.
const Sprite& flagOf(std::string_view team) {
    return DataHandler::instance->myflag(team);
}

void addRunsWarning(Builder footer) {
    footer.icon(Icon::Warning, 24).color(kGold);
    footer.caption("A new team ends any knockout, league or world cup run.")
        .wrapped()
        .left()
        .grow()
        .color(kWhite);
}

void addRegionCard(Builder grid, const RegionLook& look, RegionTeamSelectionMenuListener& menu) {
    // The places, the turns and look.teams share one index. For America, Argentina goes to -70
    // with a turn of 12 degrees, Brazil to 70 with -12, and the USA upright into the middle.
    constexpr std::array<vec2, 3> kPlaces{{{-70, 8}, {70, 8}, {0, -2}}};
    constexpr std::array<float, 3> kTurns{12, -12, 0}; // degrees

    // Counted from the team list itself, so the note stays right when a region gains or loses a
    // team.
    const std::string note = toText(static_cast<int>(ControllerScript::teamsOf(look.key).size())) + " teams";
    const ArtCard card(grid, look.color, look.title, note, {});
    // The action refers to the card's node in the scene, not to the local ArtCard, which is gone
    // when this function returns.
    card.named(look.key).onClick(ACTION(menu, SelectContinent, std::cref(card.node())));
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        // A turn of 0 marks the middle flag, which is drawn larger, at 136 instead of 108. It is
        // added last and so covers the inner edges of the other two.
        const Builder flag =
            card.art.flag(kTurns[i] == 0 ? 136 : 108, flagOf(look.teams[i])).at(kCentre, kPlaces[i]);
        flag.node().local.rotation = glm::angleAxis(glm::radians(kTurns[i]), kForward);
    }
}

void buildRegionTeamSelection(Builder ui) {
    auto& menu = ui.attach<RegionTeamSelectionMenuListener>();
    ui.screen("");

    // This panel and teamPanel below fill the same widget, so the listener has to show one at a
    // time.
    menu.countryPanel = ui.stack();
    const Frame regions(*menu.countryPanel, "Choose your region");
    // Keeps the parent of the back button's node, not the button, so that the listener handles the
    // button together with what the frame puts around it.
    menu.leaveButton = regions.back(ACTION(menu, backButtonClicked)).node().parent();
    menu.continentParent = regions.grid(4);
    for (const RegionLook& look : kRegionLooks) addRegionCard(*menu.continentParent, look, menu);

    menu.teamPanel = ui.stack();
    const Frame teams(*menu.teamPanel, "Choose your team");
    teams.back(ACTION(menu, backtoCountries));
    if (ControllerScript::isPlayingFirstTime()) addRunsWarning(teams.footerLeft);
    const Builder list = teams.grid(4);
    menu.countryList = list;
    // Names count from 1 while the list counts from 0: the card named "5" is the fifth one pushed.
    // The cards belong to no region yet, and SelectCountry gets the node that was clicked.
    for (int number = 1; number <= kLargestRegion; ++number) {
        const Builder card = list.card().named(toText(number)).height(162).asColumn(8);
        card.onClick(ACTION(menu, SelectCountry, std::cref(card.node())));
        // The braces are evaluated from left to right, so the flag, the heading and the mark are
        // added to the card in that order. Reordering the fields would also change the layout.
        menu.regions.push_back({card, card.flag(128), card.heading("", 34), card.selectedMark()});
    }
}

void addLogoPanel(Builder panel, TeamSelectionMenuListener& menu) {
    const Builder stage = panel.column(8).grow().padding(16);
    stage.spotlight(kBlue);
    menu.teamName = stage.title("");
    // The width is capped at 340. The huge second figure leaves the height without a practical
    // limit, so a tall logo keeps its shape.
    menu.team1Logo = stage.picture().maxSize(340, 1e6F).margin({0, 0, 0, 24}).rounded(12);

    const Builder slider = panel.scrollRow(10).named("SliderBG").height(128).plate(kWell);
    for (const std::string& team : ControllerScript::getArrayOfTeams()) {
        // The card bears the team's name, and the click hands over the card's node, so the name is
        // the link from a click back to a team.
        const Builder flag = slider.card().named(team).width(116).padding(6);
        flag.onClick(ACTION(menu, sliderFlagButtonClicked, std::cref(flag.node()))).picture(flagOf(team));
    }
}

void addUniformPanel(Builder panel, TeamSelectionMenuListener& menu) {
    const Builder stage = panel.column(8).grow().padding(16);
    stage.spotlight(kPurple);
    const Builder number = stage.row(12);
    number.title("Kit");
    menu.uniformNo = number.title("");
    menu.uniformPreview = stage.picture();

    // A floating layer over the stage, so the arrows lie beside the kit without taking room in the
    // column. It is stored as a whole, which lets the listener treat both arrows as one.
    const Builder arrows = stage.stack().floating().fill().padding(14);
    arrows.roundButton(Icon::Back, ACTION(menu, UniformDownButton), kNavy).at(kMiddleLeft);
    arrows.roundButton(Icon::Next, ACTION(menu, UniformUpButton), kNavy).at(kMiddleRight);
    menu.uniformArrows = arrows;

    const Builder owned = panel.scrollRow(10).height(128).plate(kWell);
    // Kits count from 1 up to and including kUniforms, and kitsAvtars needs a picture under each
    // of these numbers. The button of kit 1 is the first in uniformButtons, so kit n is found at n
    // - 1.
    for (int kit = 1; kit <= TeamSelectionMenuListener::kUniforms; ++kit) {
        const Builder button = owned.card().named(toText(kit)).width(100).padding(6);
        button.onClick(ACTION(menu, UniformButton, Ref<Node>(button.node())));
        button.picture(DataHandler::instance->kitsAvtars[kit]);
        menu.uniformButtons.push_back(button);
    }
    // Has to follow the loop, as front() needs at least one button. The mark starts out on kit 1.
    menu.current = Builder(*menu.uniformButtons.front()).selectedMark();
}

void buildLogoAndUniform(Builder ui) {
    auto& menu = ui.attach<TeamSelectionMenuListener>();
    const Frame screen = ui.screen("Club and kit");
    screen.back(ACTION(menu, backButtonClicked)).named("btnBack");
    // The growth factors share the spare width 3 to 2 in favour of the logo.
    addLogoPanel(screen.panel().padding(12).grow(3), menu);
    addUniformPanel(screen.panel().padding(12).grow(2), menu);
    addRunsWarning(screen.footerLeft);
    screen.footerRight.roundButton(Icon::Close, ACTION(menu, AlertDialogCancelButtonClicked), kRed);
    screen.next("Confirm", ACTION(menu, AlertDialogConfirmButtonClicked), Icon::Check);
}

} // namespace

void addTeamSelection(Catalog& catalog) {
    catalog.addScreen({"Menu_RegionTeamSelection", buildRegionTeamSelection, scenes::kMenus});
    catalog.addScreen({screens::kTeamSelect, buildLogoAndUniform, scenes::kMenus});
}

} // namespace drovana
