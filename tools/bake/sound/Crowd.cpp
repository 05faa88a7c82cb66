/*
 * Builds a crowd by adding up many short voices or claps, each with a random start, distance and
 * side. A Manner holds the ranges from which single syllables are drawn, and the public functions
 * choose manners, counts and times. The random numbers come from the caller's Dice, so the order
 * of the draws is part of the result.
 */
#include "sound/Crowd.h"

#include "sound/Hits.h"

namespace drovana::bake::crowd {
namespace {

// The resonances of the mouth.
using Vowel = std::array<float, 3>;

constexpr Vowel kAh{780, 1220, 2650};
constexpr Vowel kEh{600, 1820, 2600};
constexpr Vowel kOh{520, 900, 2500};
constexpr Vowel kEe{340, 2200, 2950};
constexpr Vowel kOo{360, 850, 2350};

struct Range {
    float low, high;

    float pick(Dice& dice) const { return dice.between(low, high); }
};

// How a group of people use their voices.
struct Manner {
    std::vector<Vowel> vowels;
    Range pitch;
    Range length;
    float breath; // noise in the voice
};

// A sawtooth mixed with noise passes through three band filters side by side, one for each
// resonance of the vowel.
Signal syllable(Dice& dice, const Manner& manner) {
    const auto choice = static_cast<std::size_t>(dice.between(0, static_cast<float>(manner.vowels.size())));
    // The modulo keeps a draw that lands on the size itself inside the list.
    const Vowel& vowel = manner.vowels[choice % manner.vowels.size()];
    // One factor moves all three resonances together, so that voices differ but the vowel stays:
    // 780 becomes 686 at 0.88 and 936 at 1.2.
    const float build = dice.between(0.88F, 1.2F);
    std::array mouth{Filter(vowel[0] * build, 5), Filter(vowel[1] * build, 7), Filter(vowel[2] * build, 8)};

    const float pitch = manner.pitch.pick(dice);
    const float length = manner.length.pick(dice);
    const float droop = dice.between(0, 0.3F);
    Oscillator cords;
    Filter waver(14);
    return synthesise(length, [&](float t) {
        const float effort = swell(t, length * 0.18F, length * 0.6F, length);
        // The pitch rises with the effort and sinks over time. Leaving out the waver, an effort of
        // 1 at half the length with a droop of 0.2 gives 0.85 + 0.2 - 0.1 = 0.95 of the pitch.
        const float tune = 0.85F + 0.2F * effort - droop * t / length + 2 * waver.lowPass(dice.noise());
        const float source = cords.saw(pitch * tune) + manner.breath * dice.noise();
        return effort * (mouth[0].bandPass(source) + 0.8F * mouth[1].bandPass(source) +
                         0.4F * mouth[2].bandPass(source));
    });
}

// Somewhere in the stands: most seats are far away.
void addFromSeat(Track& track, Dice& dice, const Signal& signal, float at, float gain = 1) {
    const float distance = dice.between(1, 3.5F);
    const float pan = dice.noise();
    track.add(signal, at, gain / distance, pan);
}

// Only the starts lie within startWithin; the last voices sound on beyond it.
Track voices(Dice& dice, const Manner& manner, int count, float startWithin) {
    Track track;
    for (int i = 0; i < count; ++i) {
        const Signal voice = syllable(dice, manner);
        addFromSeat(track, dice, voice, dice.between(0, startWithin));
    }
    return track;
}

} // namespace

Track chatter(Dice& dice, float seconds) {
    const Manner talk{{kAh, kEh, kOh, kEe, kOo}, {95, 270}, {0.12F, 0.38F}, 0.7F};
    const Manner call{{kAh, kEh, kOh}, {200, 430}, {0.5F, 1.4F}, 1};
    // The counts grow with the length to keep the crowd equally dense: 12 seconds take 2040
    // talkers and 108 callers.
    Track track = voices(dice, talk, static_cast<int>(170 * seconds), seconds);
    return track.add(voices(dice, call, static_cast<int>(9 * seconds), seconds));
}

Track cheer(Dice& dice, float seconds) {
    // kAh is listed twice, so it is drawn for about half of the roars.
    const Manner roar{{kAh, kAh, kEh, kOh}, {170, 480}, {0.3F * seconds, 0.85F * seconds}, 1.3F};
    const Manner whoop{{kOo, kEh, kAh}, {420, 760}, {0.4F, 0.9F}, 0.4F};
    // For 3 seconds, the roars start within 0.3 and last at most 2.55, so they are over by 2.85.
    Track track = voices(dice, roar, 130, 0.1F * seconds);
    return track.add(voices(dice, whoop, 14, 0.55F * seconds));
}

Track shout(Dice& dice) {
    return voices(dice, {{kEh}, {170, 380}, {0.25F, 0.42F}, 1.1F}, 80, 0.07F);
}

Track applause(Dice& dice, float seconds) {
    Track track;
    for (int i = 0; i < static_cast<int>(220 * seconds); ++i) {
        const float at = dice.between(0, seconds);
        // The claps come equally often throughout; only their loudness follows the swell.
        addFromSeat(track, dice, hits::clap(dice), at, swell(at, 0.2F * seconds, 0.7F * seconds, seconds));
    }
    return track;
}

Track clapTogether(Dice& dice) {
    Track track;
    for (int i = 0; i < 70; ++i) {
        // The sum of two draws gathers the claps around 0.035 seconds, with few near 0 or 0.07.
        const float late = dice.between(0, 0.035F) + dice.between(0, 0.035F);
        addFromSeat(track, dice, hits::clap(dice), late);
    }
    return track;
}

Signal fingerWhistle(Dice& dice) {
    const float length = dice.between(0.45F, 0.8F);
    const float pitch = dice.between(2100, 2900);
    Oscillator tone;
    return synthesise(length, [&](float t) {
        const float effort = swell(t, 0.25F * length, 0.45F * length, length);
        // The note slides up with the effort, from 0.72 of the pitch to all of it.
        return effort * tone.sine(pitch * (0.72F + 0.28F * effort + 0.03F * dice.noise()));
    });
}

} // namespace drovana::bake::crowd
