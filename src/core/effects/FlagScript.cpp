/*
 * Sets both flag textures from the hub whenever the component is created or enabled. Enabling it
 * again therefore replaces flags that updateFlags() had hung.
 */
#include "core/effects/FlagScript.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"

namespace drovana {
namespace {

void hang(Material& flag, std::string_view name) {
    flag.texture = DataHandler::instance->myflag(name).texture;
}

} // namespace

void FlagScript::updateFlags() {
    hang(*ownFlag, toText(ControllerScript::team1));
    hang(*OppFlag, toText(ControllerScript::team2));
}

void FlagScript::showTeams() {
    share = this;
    // Set before the flags are hung, since the own flag is looked up by this name.
    ControllerScript::team1Name = DataHandler::instance->mySelectedTeam;
    hang(*ownFlag, ControllerScript::team1Name);
    hang(*OppFlag, ControllerScript::team2Name);
}

} // namespace drovana
