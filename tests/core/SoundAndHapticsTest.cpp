/*
 * Drives the game's sound and vibration singletons through a running hub and checks which sources
 * play, at what volume, and which pulses reach the motor. The fixture replaces the motor with a
 * lambda that appends to a list, so haptics are compared as plain values. Sound is judged by
 * reading the audio sources of the sound manager directly. The on/off switch is shared state that
 * outlives a restart, which the splash test relies on.
 */
#include <set>

#include "core/ControllerScript.h"
#include "core/SoundManager.h"
#include "core/VibrationManager.h"
#include "core/audio/SoundEffectManager.h"
#include "services/startup/SplashScreenPlay.h"
#include "support/HubTest.h"

namespace drovana {
namespace {

using Pulses = std::vector<Haptics::Pulse>;

SoundClip clip(std::string name) {
    return {std::move(name), 5};
}

class SoundAndHapticsTest : public HubTest {
protected:
    SoundAndHapticsTest() {
        Haptics::current().setMotor([this](Haptics::Pulse pulse) { pulses.push_back(pulse); });
    }

    Pulses pulses;
    // Bound once, when the fixture is built. The splash test restarts the app and therefore asks
    // SoundManager::instance again.
    SoundManager& sound = *SoundManager::instance;
};

TEST_F(SoundAndHapticsTest, AFourthEffectCutsOffTheFirst) {
    // The three effect sources are used in turn: a, b and c fill them, then d replaces a in the
    // first, which reads "dbc".
    for (const char* name : {"a", "b", "c", "d"}) sound.playEffect(clip(name));
    EXPECT_EQ(sound.effect_1->clip.name + sound.effect_2->clip.name + sound.effect_3->clip.name, "dbc");
}

TEST_F(SoundAndHapticsTest, TheLastTrackIsNeverDrawnAndAMenuTrackGoesOn) {
    sound.bgmusic = {clip("a"), clip("b"), clip("c")};
    sound.menuBg = {clip("x"), clip("y"), clip("z")};
    std::set<std::string> heard;
    // Tracks are drawn at random, so thirty visits make it very unlikely that a or b is missed,
    // while a single c or z would fail the comparison.
    for (int visit = 0; visit < 30; ++visit) {
        sound.playinGameBgMusic();
        heard.insert(sound.bg->clip.name);
        sound.playMenuBgMusic();
        const SoundClip menuTrack = sound.bg->clip;
        heard.insert(menuTrack.name);
        sound.playMenuBgMusic();
        EXPECT_EQ(sound.bg->clip, menuTrack);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"a", "b", "x", "y"}));
}

TEST_F(SoundAndHapticsTest, TheSwitchSilencesEverythingButTheHaptics) {
    Node& arena = createNode("Crowd");
    auto& crowd = arena.add<AudioSource>();
    crowd.clip = clip("crowd");
    arena.add<SoundEffectManager>().InMatchCrowdSoundPlayer = crowd;
    sound.clockTicks->clip = clip("tick");
    sound.goalSoundClip = {clip("swish")};
    sound.playClockSound();
    sound.playGoalSound();
    // The crowd source is never played by the test itself; it starts through these hooks, so its
    // player must be assigned before.
    World::current().runStartHooks();
    const auto sourcesPlaying = [&] {
        return crowd.isPlaying() + sound.clockTicks->isPlaying() + sound.effect_1->isPlaying();
    };
    ASSERT_EQ(sourcesPlaying(), 3);

    ControllerScript::toggleSoundOnOff(false);
    // Drops the pulses from the calls made with sound on, so that the one Success pulse below can
    // only come from the silent calls.
    pulses.clear();
    sound.playClockSound();
    sound.playGoalSound();
    sound.playMenuBgMusic();
    sound.playinGameBgMusic();
    EXPECT_EQ(sourcesPlaying(), 0);
    EXPECT_EQ(sound.bg->volume, 0);
    EXPECT_EQ(pulses, Pulses{Haptics::pulseOf(Haptics::Kind::Success)});

    ControllerScript::toggleSoundOnOff(true);
    EXPECT_FLOAT_EQ(sound.bg->volume, 0.7F);
    EXPECT_TRUE(crowd.isPlaying());
}

TEST_F(SoundAndHapticsTest, TheSplashPlaysItsStingAloneAndObeysTheSwitch) {
    // Volume and playing are separate: with the switch off the sting still runs, but at volume 0.
    const auto stingVolumeAtNextStart = [&] {
        restart();
        driver.step(Time::kTicksPerSecond);
        const AudioSource& sting = *findComponent<SplashScreenPlay>()->audioSource;
        EXPECT_TRUE(sting.isPlaying());
        EXPECT_FALSE(SoundManager::instance->bg->isPlaying());
        return sting.volume;
    };
    EXPECT_EQ(stingVolumeAtNextStart(), 1);
    driver.passStartUp();
    EXPECT_TRUE(SoundManager::instance->bg->isPlaying());

    ControllerScript::toggleSoundOnOff(false);
    EXPECT_EQ(stingVolumeAtNextStart(), 0);
}

TEST_F(SoundAndHapticsTest, EachTouchGivesOneTapForAsLongAsThereIsAManager) {
    driver.touch({0, Touch::Phase::Down, {5, 5}});
    driver.step(10);
    EXPECT_EQ(pulses, Pulses{Haptics::pulseOf(Haptics::Kind::LightImpact)});

    // callVibration is static and can be called without an instance; the count must then stay at
    // the one tap from above.
    VibrationManager::instance = nullptr;
    VibrationManager::callVibration(VibrationManager::VibrationState::Heavy);
    EXPECT_EQ(pulses.size(), 1U);
}

} // namespace
} // namespace drovana
