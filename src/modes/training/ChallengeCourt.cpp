/*
 * Lays out an attempt with the match's own players and ball. Players are switched on, reset and
 * moved, not created, so clear() has to come first: it takes everyone off, and the place methods
 * bring back those the markers ask for.
 */
#include "modes/training/ChallengeCourt.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "match/InGameState.h"
#include "match/Player.h"
#include "match/Sphere.h"

namespace drovana {
namespace {

// Whatever he has just done, he can catch at once: a ball that lies in his hands is his.
void bringOn(Player& player, vec3 place) {
    player.node().setActive(true);
    player.node().setPosition(place);
    player.changeAnimState(Player::AnimationState::IDLE);
    player.capsuleCollider->setEnabled(true);
    player.temporallyUnselectable = false;
    player.timeToBeSelectable = -1;
}

void bringOn(const Roster& team, int first, const ChallengeData::Marker& marker) {
    // Two positions fill the roster from `first` upwards: 0 and 1 for users, 3 and 4 for
    // opponents. The roster must reach that far.
    for (int index = first; const vec3& place : marker) bringOn(*team[index++], place);
}

} // namespace

void ChallengeCourt::clear() const {
    match->sphere->owner = nullptr;
    match->sphere->dropShotRequest();
    Player::playerIsOwner = false;
    match->DisableAllPlayer();
}

void ChallengeCourt::placeUsers(const ChallengeData::Marker& marker) const {
    bringOn(match->players, 0, marker);
    Node& ring = *match->sphere->blobPlayerSelected;
    // The ring goes to the first user but keeps its own height. front() needs a marker with at
    // least one position.
    ring.setPosition(withY(marker.front(), ring.position().y));
}

void ChallengeCourt::placeOpponents(const ChallengeData::Marker& marker) const {
    bringOn(match->opponents, kFirstOpponent, marker);
}

void ChallengeCourt::placeBall(const ChallengeData::Marker& marker) const {
    Sphere& ball = *match->sphere;
    ball.pinAt(marker.front()); // which also stops it
    ball.rb->setSimulated(true);
}

void ChallengeCourt::placeArea(const TemplateName& name) {
    // The old area goes first, so that two areas never judge the same attempt.
    if (area) area->destroy();
    area = instantiate(name);
}

} // namespace drovana
