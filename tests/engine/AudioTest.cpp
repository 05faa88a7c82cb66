/*
 * Measures in ticks how long a source counts as playing, through pauses, overlapping sounds and
 * inactive nodes, and then runs the real mixer with and without a usable device. At 60 ticks a
 * second the fixture's clip lasts 30.
 */
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() { source.clip = {.name = "half a second", .length = 0.5F}; }

    // The limit of 1000 keeps a source that never falls silent from hanging the test.
    int ticksUntilSilent() {
        int ticks = 0;
        for (; source.isPlaying() && ticks < 1000; ++ticks) tick();
        return ticks;
    }

    AudioSource& source = createNode("speaker").add<AudioSource>();
};

TEST_F(AudioTest, PlaysForTheLengthOfItsClipEvenAtTimeScaleZero) {
    Time::setScale(0);
    source.play();
    tick(20);
    // Playing again starts the clip over: 30 ticks remain, not the 10 left of the first run.
    source.play();
    EXPECT_EQ(ticksUntilSilent(), 30);
}

TEST_F(AudioTest, WaitsWhileTheGameIsSuspended) {
    source.play();
    tick(10);
    World::current().suspend();
    tick(100);
    World::current().resume();
    EXPECT_EQ(ticksUntilSilent(), 20);
}

TEST_F(AudioTest, AShortOneShotDoesNotEndALongerSound) {
    source.playOnce({.name = "long", .length = 2});
    source.play();
    source.playOnce({.name = "short", .length = 0.25F});
    // The source stays busy until its longest sound ends: 2 seconds are 120 ticks, against 30 and
    // 15 for the others.
    EXPECT_EQ(ticksUntilSilent(), 120);
}

TEST_F(AudioTest, ALoopEndsWithItsNodeAndStaysEnded) {
    source.loops = true;
    source.play();
    tickFor(10);
    EXPECT_TRUE(source.isPlaying());

    source.node().setActive(false);
    // A play on an inactive node is dropped, not kept for when the node comes back.
    source.play();
    source.node().setActive(true);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AClipKnowsItsLengthAndMustBeASound) {
    EXPECT_NEAR(Assets::sound("sounds/crowd.ogg").length, 12, 0.001);
    EXPECT_THROW(Assets::sound("sounds/none.ogg"), SetupError);
    EXPECT_THROW(Assets::sound("ui/logo.png"), SetupError);
}

TEST(MixerTest, TheGameIsTheSameWithAndWithoutADevice) {
    for (const char* driver : {"dummy", "no such driver"}) {
        SCOPED_TRACE(driver);
        // SDL reads this variable when audio is opened, so it must be set before the engine is
        // built.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Engine engine({}, {.sound = true});
        Node& node = createNode("speakers");
        auto& music = node.add<AudioSource>();
        auto& effect = node.add<AudioSource>();
        music.clip = Assets::sound("music/courtside.ogg");
        music.play();
        effect.playOnce(Assets::sound("sounds/click.ogg"));
        for (int i = 0; i < 30; ++i) engine.tick();
        EXPECT_TRUE(music.isPlaying());
        EXPECT_FALSE(effect.isPlaying());

        // The music is still playing here, so its source goes away in the middle of a sound.
        node.destroy();
        engine.tick();
    }
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace drovana
