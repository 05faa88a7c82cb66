/*
 * Keeps one component alive across scenes while ControllerScript::isTorunament is set, and on
 * creation draws the opponent for ControllerScript::team2Name.
 */
#include "modes/league/TorunametManagerScript.h"

#include "core/Singleton.h"
#include "engine/math/Random.h"
#include "platform/Log.h"

namespace drovana {
namespace {

constexpr int kPossibleOpponents = 4; // from the front of the league's clubs

} // namespace

TorunametManagerScript* TorunametManagerScript::instance() {
    if (!mInstance) Log::info("Instance is null");
    return mInstance.get();
}

void TorunametManagerScript::onCreate() {
    if (!ControllerScript::isTorunament) return node().destroy();
    // If the claim fails, nothing below runs, and the opponent that was drawn before stays.
    if (!claimInstance(mInstance, *this)) return;

    node().keepAcrossScenes();
    arrayOfTeams = ControllerScript::getArrayOfTeams();
    ControllerScript::team2Name = arrayOfTeams[Random::integer(0, kPossibleOpponents)];
}

} // namespace drovana
