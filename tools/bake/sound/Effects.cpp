/*
 * Mixes the game's sound effects from single hits and crowds, and saves each as an Ogg file.
 * Levels are set twice: on the parts, for their balance, and on the finished mix, for its loudness
 * beside the other effects. The baskets and the crowd loops have a fixed seed each.
 */
#include "sound/Effects.h"

#include "sound/Crowd.h"
#include "sound/Hits.h"

namespace drovana::bake {
namespace {

constexpr float kArenaDecay = 1.7F; // seconds
constexpr float kCrowdLoop = 12;    // seconds

Track inArena(Track track, float echo, float level) {
    // The echo alters the level, so the level is set after it.
    return track.reverberate(echo, kArenaDecay).setLevel(level).trim();
}

Track basket(std::uint32_t seed, float cheerLength) {
    Dice dice(seed);
    Track stands = crowd::cheer(dice, cheerLength).setLevel(-16);
    stands.add(crowd::applause(dice, cheerLength).setLevel(-24), 0.25);
    stands.add(Track(crowd::fingerWhistle(dice)).setLevel(-29), cheerLength * 0.3);
    // The swish comes first and nearly dry; the stands answer 0.16 seconds later with much more
    // echo.
    return inArena(Track(hits::swish()), 0.1F, -20).add(inArena(stands, 0.7F, -16), 0.16);
}

Track murmur(Dice& dice) {
    Track track = crowd::chatter(dice, kCrowdLoop).setLevel(-20);
    // The later applause runs from 7.8 to about 11.3, and so ends within the loop.
    for (const double at : {1.5, 7.8}) track.add(crowd::applause(dice, 3.5F).setLevel(-31), at);
    for (const double at : {4.6, 10.3}) track.add(Track(crowd::fingerWhistle(dice)).setLevel(-37), at);
    return track;
}

Track asCrowdLoop(Track track, float level) {
    // The echo must come before the fold, so that its tail also carries over into the start of the
    // loop.
    return track.reverberate(1, kArenaDecay).loopAt(kCrowdLoop).setLevel(level);
}

Track calmCrowd() {
    Dice dice(11);
    return asCrowdLoop(murmur(dice), -29);
}

// Three times "clap, clap, hey!", and then a cheer.
Track chantingCrowd() {
    Dice dice(12);
    Track track = murmur(dice);
    // The bars are 1.8 seconds apart. The first claps at 2.0 and 2.45 and shouts at 2.87; the last
    // shout, at 6.47, leaves a short gap before the cheer.
    for (const double bar : {2.0, 3.8, 5.6}) {
        track.add(crowd::clapTogether(dice).setLevel(-24), bar);
        track.add(crowd::clapTogether(dice).setLevel(-24), bar + 0.45);
        track.add(crowd::shout(dice).setLevel(-19), bar + 0.87);
    }
    return asCrowdLoop(track.add(crowd::cheer(dice, 4).setLevel(-21), 7.4), -25);
}

// The game starts it once a second.
Track clockTicks() {
    // A high and a low tick half a second apart, so that a start each second gives an even beat.
    return Track(hits::clockTick(1500))
        .add(hits::clockTick(1080), 0.5)
        .reverberate(0.06F, 0.4F)
        .setLevel(-25)
        .trim();
}

} // namespace

void bakeEffects(const Path& folder) {
    inArena(Track(hits::whistle()), 0.2F, -18).save(folder / "whistle.ogg");
    inArena(Track(hits::whoosh()), 0.08F, -19).save(folder / "throw.ogg");
    inArena(Track(hits::board()), 0.14F, -22).save(folder / "board.ogg");
    inArena(Track(hits::bounce()).add(hits::squeak(), 0.03, 0.5F), 0.14F, -20).save(folder / "tackle.ogg");
    // This and the next one stay without echo, unlike the sounds of the arena.
    Track(hits::click()).setLevel(-25).save(folder / "click.ogg");
    Track(hits::clockTick(2400)).setLevel(-34).save(folder / "progress.ogg");
    clockTicks().save(folder / "clock.ogg");
    basket(1, 2.4F).save(folder / "basket1.ogg");
    basket(2, 3).save(folder / "basket2.ogg");
    basket(3, 3.6F).save(folder / "basket3.ogg");
    calmCrowd().save(folder / "crowd.ogg");
    chantingCrowd().save(folder / "chant.ogg");
}

} // namespace drovana::bake
