/*
 * Builds the settings dialog from three lines: team, sound and starting over. Each line comes from
 * one helper that sets the texts on the left and returns the line, so that the caller adds its
 * controls on the right. The actions go to SettingsMenuListener, which also receives the flag, the
 * sound picture and the two sprites for it.
 */
#include "content/kit/Builder.h"
#include "content/screens/menus/MenuScreens.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/scene/Catalog.h"
#include "menus/home/SettingsMenuListener.h"

namespace drovana {
namespace {

using namespace theme;

// Shared by the controls of all three lines, so that they align under one another.
constexpr float kButtonWidth = 250;

// A line of the dialog: its name on the left, and its controls on the right.
Builder addLine(Builder dialog, std::string name, std::string note) {
    const Builder line = dialog.well().asRow(12).padding({22, 12, 12, 12});
    // The texts take the spare width and so push whatever the caller adds to the right edge.
    const Builder words = line.column(2).grow();
    words.heading(std::move(name)).left();
    words.caption(std::move(note)).left();
    return line;
}

void buildSettings(Builder ui) {
    auto& settings = ui.attach<SettingsMenuListener>();
    const Dialog dialog = ui.dialog("Settings", 880);
    dialog.asColumn(12);
    dialog.close(ACTION(settings, CloseDialog));

    const Builder team = addLine(dialog, "Your team", "Colours and kit");
    settings.selectedTeam = team.flag(84).margin({0, 0, 8, 0});
    // The node's name is set apart from its caption, so the wording can change without renaming
    // the node.
    team.button(Icon::Globe, "Country", ACTION(settings, ChangeTeam))
        .named("ChangeCountry")
        .width(kButtonWidth);
    team.button(Icon::Shirt, "Club and kit", ACTION(settings, ChangeLogoAndUniform))
        .named("ChangeTeam")
        .width(kButtonWidth);

    const Builder sound = addLine(dialog, "Sound", "Music and effects");
    // A plain stack made into a button, because its content is a picture that changes. The
    // listener holds that picture, and the on and off sprites below are what it can show.
    const Builder toggle = sound.stack()
                               .size(kButtonWidth, kButtonHeight)
                               .plate(raised(kNavy))
                               .onClick(ACTION(settings, MusicStatus));
    // The margin is 5 larger below than above, which sets the picture slightly high on the raised
    // plate.
    settings.musicStatus = toggle.named("Sound").picture().margin({0, 8, 0, 13});
    settings.on = Assets::sprite("menus/sound_on");
    settings.off = Assets::sprite("menus/sound_off");

    const Builder runs = addLine(dialog, "Start over", "Ends the run and its entry");
    runs.button(Icon::Undo, "Knockout", ACTION(settings, ResetKnockout), kRed).width(kButtonWidth);
    runs.button(Icon::Undo, "Club league", ACTION(settings, ResetTournament), kRed).width(kButtonWidth);
}

} // namespace

void addSettings(Catalog& catalog) {
    catalog.addScreen({"Menu_Settings", buildSettings, scenes::kMenus});
}

} // namespace drovana
