/*
 * Derives a match's statistics by comparing what the match shows late in a frame with what was
 * kept from earlier frames. Points come from score differences, throw-ins from changes of state,
 * and passes, blocks, misses and steals from changes of the ball's owner. A shot is pending from
 * the moment a shooting holder lets go until a score clears it or the next catch settles it.
 */
#include "drive/MatchScout.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "match/DribbleBall.h"
#include "match/Player.h"
#include "match/Sphere.h"

namespace drovana {
namespace {

using GameState = InGameState::GameState;

int sideOf(const Player& player) {
    return player.isOnUserTeam() ? 0 : 1;
}

int ballsShownBy(const Node& node) {
    return node.get<Model>()->isRunning() ? 1 : 0;
}

} // namespace

// Counts are summed, but the two peaks take the larger value: lulls of 4 and 7 seconds give 7, not
// 11.
void MatchRecord::add(const MatchRecord& other) {
    using R = MatchRecord;
    for (const auto pair :
         {&R::points, &R::twos, &R::threes, &R::dunks, &R::misses, &R::steals, &R::passes}) {
        for (const int side : {0, 1}) (this->*pair)[side] += (other.*pair)[side];
    }
    for (const auto count : {&R::blocks, &R::sideThrowIns, &R::baselineThrowIns, &R::ticksWithoutOneBall}) {
        this->*count += other.*count;
    }
    mostHandsInASecond = std::max(mostHandsInASecond, other.mostHandsInASecond);
    longestLull = std::max(longestLull, other.longestLull);
}

MatchScout& MatchScout::attend() {
    auto& scout = createNode("MatchScout").add<MatchScout>();
    scout.match = findComponent<InGameState>();
    return scout;
}

// The score goes before possession, so that a basket clears the pending shooter before a catch in
// the same frame could book a miss. The state is stored last because the throw-in step needs the
// previous one.
void MatchScout::onLateFrame() {
    watchScore();
    watchThrowIns();
    watchPossession();
    watchBall();
    lastState = match->state;
}

void MatchScout::watchScore() {
    const MatchRecord::Pair points{match->score_local, match->score_visiting};
    for (const int side : {0, 1}) {
        // The recorded points double as the previous score. Going from 10 to 13 is a gain of 3 and
        // so a three, unless the ball is flagged as dunked, which takes precedence.
        const int gain = points[side] - record.points[side];
        if (gain == 0) continue;
        ++(match->sphere->isdunkShoot ? record.dunks : gain == 3 ? record.threes : record.twos)[side];
        shooter = nullptr;
    }
    record.points = points;
}

void MatchScout::watchThrowIns() {
    if (match->state != GameState::THROW_IN_CHASING || lastState == GameState::THROW_IN_CHASING) return;
    const bool isKickOff = lastState == GameState::THROW_IN;
    if (!isKickOff) ++(match->baseLine ? record.baselineThrowIns : record.sideThrowIns);
}

void MatchScout::watchPossession() {
    const Ref<Player> now = match->sphere->owner;
    // Past this test a null owner means that somebody has just let go, so the branches below can
    // read the old holder.
    if (now == holder) return;
    if (now) {
        noteCatch(*now);
    } else if (holder->state == Player::Player_State::SHOOTING) {
        shooter = holder;
    } else if (holder->state == Player::Player_State::PASSING) {
        ++record.passes[sideOf(*holder)];
    }
    holder = now;
}

void MatchScout::noteCatch(const Player& catcher) {
    // The holder is updated after this call and is still the previous one here. For a loose ball
    // the pending shooter takes his place. A steal therefore needs the ball to change teams with
    // no ownerless frame between.
    const Ref<Player> loser = holder ? holder : shooter;
    const bool wasTakenFromRival = loser && loser->Kind != catcher.Kind;
    if (wasTakenFromRival && catcher.armCollider->isEnabled() && loser->isPlayingShootBallAnimation()) {
        ++record.blocks;
    } else if (shooter) {
        ++record.misses[sideOf(*shooter)];
    } else if (wasTakenFromRival && match->state == GameState::PLAYING) {
        ++record.steals[sideOf(catcher)];
    }
    shooter = nullptr;

    // The catch just added is newer than the cut-off, so the loop stops before the queue is empty.
    recentCatches.push_back(Time::tick());
    while (recentCatches.front() <= Time::tick() - Time::kTicksPerSecond) recentCatches.pop_front();
    record.mostHandsInASecond = std::max<int>(record.mostHandsInASecond, recentCatches.size());
}

void MatchScout::watchBall() {
    const Sphere& ball = *match->sphere;
    int shown = ballsShownBy(ball.node());
    for (const Roster* team : {&match->players, &match->opponents}) {
        for (const Player& player : *team) shown += ballsShownBy(player.fake->node());
    }
    if (shown != 1) ++record.ticksWithoutOneBall;

    const vec3 place = withY(ball.node().position(), 0);
    const bool isLive = match->state == GameState::PLAYING || match->state == GameState::THROW_IN_CHASING;
    const bool isUpToUser = ball.isHeldByUser() && (ball.owner->state == Player::Player_State::CONTROLLING ||
                                                    ball.owner->state == Player::Player_State::THROW_IN);
    // Height is ignored, so bouncing on the spot still counts as a lull. Straying more than 1 from
    // the anchor moves the anchor and restarts the time.
    if (!isLive || isUpToUser || glm::distance(place, lullPlace) > 1) {
        lullPlace = place;
        lull = 0;
    }
    lull += Time::delta();
    record.longestLull = std::max(record.longestLull, lull);
}

} // namespace drovana
