#include "content/arena/BodySpacing.h"

#include <vector>

#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"

namespace drovana {
namespace {

using Animation = Player::AnimationState;

// One who is in the air on his way to the ring or the shot keeps his line; the other gives way.
bool holdsHisGround(const Player& player) {
    return player.shows(Animation::DUNK) || player.shows(Animation::SHOOT) ||
           player.shows(Animation::JUMP_BALL);
}

// The computer's carrier, as he dribbles or winds up a pass. One who shoots can be met and blocked.
bool shieldsTheBall(const Player& player) {
    return player.holdsBall() && !player.isOnUserTeam() && player.state != Player::Player_State::SHOOTING &&
           !modes::isPractice();
}

} // namespace

void BodySpacing::onLateFrame() {
    std::vector<Player*> onCourt;
    for (const Roster* team : {&match->players, &match->opponents}) {
        for (Player& player : *team) {
            if (player.node().isActive()) onCourt.push_back(&player);
        }
    }
    for (std::size_t i = 0; i < onCourt.size(); ++i) {
        for (std::size_t j = i + 1; j < onCourt.size(); ++j) separate(*onCourt[i], *onCourt[j]);
    }
}

void BodySpacing::separate(Player& one, Player& other) const {
    const vec3 gap = withY(other.node().position() - one.node().position(), 0);
    const float distance = glm::length(gap);
    const float keep = distanceToKeep(one, other);
    if (distance >= keep) return;

    const bool oneStays = holdsHisGround(one);
    const bool otherStays = holdsHisGround(other);
    if (oneStays && otherStays) return;
    // Two on the very same spot part along the first one's facing.
    const vec3 apart = distance > 0 ? gap / distance : withY(one.node().forward(), 0);
    const float overlap = keep - distance;
    const float oneShare = oneStays ? 0 : otherStays ? 1 : 0.5F;
    one.node().move(-apart * overlap * oneShare);
    other.node().move(apart * overlap * (1 - oneShare));
}

float BodySpacing::distanceToKeep(const Player& one, const Player& other) {
    const bool opponents = one.isOnUserTeam() != other.isOnUserTeam();
    return opponents && (shieldsTheBall(one) || shieldsTheBall(other)) ? kShielded : kApart;
}

} // namespace drovana
