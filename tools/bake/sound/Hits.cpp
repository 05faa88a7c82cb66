/*
 * Synthesises single sounds sample by sample from oscillators, filtered noise and fading
 * envelopes. Struck things share one model, a burst of noise plus a sum of dying sine waves, while
 * the other sounds have formulas of their own. Oscillators and filters are made outside the
 * lambdas, because they carry their state from one sample to the next.
 */
#include "sound/Hits.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace drovana::bake::hits {
namespace {

// One way in which a struck thing vibrates.
struct Mode {
    float frequency, strength, life;
};

// The noise of the blow itself has the frequency, strength and life of `contact`.
Signal struck(Mode contact, const std::vector<Mode>& modes) {
    constexpr float kLivesToSilence = 8;
    Dice dice;
    Filter colour(contact.frequency);
    // The mode that lives longest sets the length: the board's 0.1 gives 0.8 seconds. The list
    // must not be empty, as there is no maximum of nothing.
    const float length = kLivesToSilence * std::ranges::max(modes, {}, &Mode::life).life;
    return synthesise(length, [&](float t) {
        float sum = contact.strength * colour.bandPass(dice.noise()) * strike(t, contact.life);
        // A plain sine of t will do, because the frequency of a mode is constant. Sounds whose
        // pitch glides need an Oscillator.
        for (const Mode& mode : modes)
            sum += mode.strength * std::sin(kTurn * mode.frequency * t) * strike(t, mode.life);
        return sum;
    });
}

} // namespace

Signal kick() {
    Oscillator skin;
    Dice dice;
    Filter beater(3000);
    return synthesise(0.4F, [&](float t) {
        // The pitch drops from 182 at the start to about 100 after 0.022 seconds, and on towards
        // 52.
        const float body = skin.sine(52 + 130 * std::exp(-t / 0.022F)) * strike(t, 0.1F);
        const float snap = beater.bandPass(dice.noise()) * strike(t, 0.004F);
        // The tanh flattens the peaks of the body, which makes it fuller: a value of 1 is driven
        // to 1.8 and comes out as 0.95.
        return (std::tanh(1.8F * body) + 0.5F * snap) * swell(t, 1e-4F, 0.1F, 0.4F);
    });
}

// The floor's thud, and the ring of the air inside a sphere of a basketball's size.
Signal bounce() {
    return struck({900, 1.2F, 0.007F}, {{88, 1, 0.035F},
                                        {165, 0.7F, 0.025F},
                                        {310, 0.3F, 0.015F},
                                        {950, 0.1F, 0.05F},
                                        {1525, 0.07F, 0.045F},
                                        {2060, 0.05F, 0.04F},
                                        {2575, 0.03F, 0.03F}});
}

Signal board() {
    // The modes at 131 and 137 are so close that they beat against each other.
    return struck({1400, 1.6F, 0.012F}, {{74, 0.6F, 0.09F},
                                         {131, 0.9F, 0.07F},
                                         {137, 0.4F, 0.1F},
                                         {223, 0.8F, 0.05F},
                                         {347, 0.6F, 0.04F},
                                         {512, 0.45F, 0.03F},
                                         {790, 0.25F, 0.03F},
                                         {950, 0.1F, 0.06F},
                                         {1630, 0.08F, 0.04F}});
}

Signal whoosh() {
    constexpr float kLength = 0.38F;
    Dice dice;
    Filter air(400, 2.2F);
    Filter soften(3500);
    return synthesise(kLength, [&](float t) {
        const float speed = swell(t, 0.11F, 0.27F, kLength);
        // Tuned anew for each sample, before the filter is used: the band climbs from 320 to 1570
        // at a speed of 1 and falls back, so that pitch and loudness move together.
        air.tune(320 + 1250 * speed);
        return soften.lowPass(air.bandPass(dice.noise())) * speed;
    });
}

// Cords rustle as the ball slides down the net, and snap as it leaves.
Signal swish() {
    constexpr float kLength = 0.42F;
    constexpr float kSnapAt = 0.13F;
    Dice dice;
    Filter cords(5000, 1.3F);
    Filter flutter(70);
    Filter tug(750);
    return synthesise(kLength, [&](float t) {
        // The band sinks from 5800 towards 2200, and is near 3500 after 0.14 seconds.
        cords.tune(2200 + 3600 * std::exp(-t / 0.14F));
        // Slow noise makes the rustle uneven. The factor 11 lifts the little that the low pass
        // lets through.
        const float rustle = cords.bandPass(dice.noise()) * (1 + 11 * flutter.lowPass(dice.noise()));
        // The envelope counts from the snap, not from the start of the sound, so it begins at full
        // strength there.
        const float snap = t < kSnapAt ? 0 : 2.5F * tug.bandPass(dice.noise()) * strike(t - kSnapAt, 0.025F);
        return rustle * swell(t, 0.05F, 0.32F, kLength) + snap;
    });
}

// The pea circles in the chamber and makes the note trill.
Signal whistle() {
    constexpr float kLength = 0.62F;
    Dice dice;
    Oscillator pea;
    Oscillator note;
    Oscillator overtone;
    Filter unsteady(25);
    Filter breath(3000, 3);
    return synthesise(kLength, [&](float t) {
        const float pressure = swell(t, 0.035F, 0.09F, kLength);
        // The pea circles faster under pressure: 26 times a second at none and 42 at full, give or
        // take the unsteadiness.
        const float trill = pea.sine(26 + 16 * pressure + 200 * unsteady.lowPass(dice.noise()));
        // At full pressure the note lies at 2810, and the trill moves it between 2680 and 2940.
        const float pitch = 2480 + 330 * pressure + 130 * trill;
        const float tone = note.sine(pitch) + 0.1F * overtone.sine(2 * pitch);
        // The trill sways the loudness too, between 0.36 and 1 of the tone.
        return (tone * (0.68F + 0.32F * trill) + 0.5F * breath.bandPass(dice.noise())) * pressure;
    });
}

// A rubber sole on varnish.
Signal squeak() {
    constexpr float kLength = 0.13F;
    Dice dice;
    Oscillator sole;
    Filter shoe(3200, 2);
    return synthesise(kLength, [&](float t) {
        // Apart from the jitter, the pitch climbs from 1450 to 1905 within the 0.13 seconds.
        return shoe.bandPass(sole.saw(1450 + 3500 * t + 260 * dice.noise())) *
               swell(t, 0.015F, 0.05F, kLength);
    });
}

Signal click() {
    // The longest life is 0.014, so the whole click takes 0.112 seconds.
    return struck({4200, 0.9F, 0.002F}, {{520, 0.6F, 0.014F}, {1180, 0.8F, 0.009F}, {2350, 0.3F, 0.005F}});
}

Signal clockTick(float pitch) {
    // All frequencies are multiples of the pitch, so that high and low ticks keep the same
    // character: 1500 gives modes at 1500, 2370 and 4050, and a contact noise at 4500.
    return struck({3 * pitch, 1.5F, 0.003F},
                  {{pitch, 1, 0.016F}, {1.58F * pitch, 0.5F, 0.011F}, {2.7F * pitch, 0.35F, 0.007F}});
}

// Each clap draws its own colour and life, or a crowd of them would sound like one pair of hands.
Signal clap(Dice& dice) {
    Filter palms(dice.between(850, 2400), 1.8F);
    const float life = dice.between(0.005F, 0.011F);
    return synthesise(0.07F, [&](float t) { return palms.bandPass(dice.noise()) * strike(t, life); });
}

// Covers just the sounds listed here, which take no arguments. Other names throw, even "board",
// though there is such a sound.
Signal named(std::string_view name) {
    const std::map<std::string_view, Signal (*)()> known{
        {"kick", kick}, {"bounce", bounce}, {"whoosh", whoosh}, {"swish", swish}, {"whistle", whistle}};
    if (!known.contains(name))
        throw std::runtime_error("no synthesised sound is called " + std::string(name));
    return known.at(name)();
}

} // namespace drovana::bake::hits
