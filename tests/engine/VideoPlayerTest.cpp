/*
 * Plays a short clip and checks its colours and the revision of its texture. Ticks move the clip's
 * time on, but decoding waits until the texture is about to be drawn, so a test has to call
 * beforeDraw before it reads pixels.
 */
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() { player.clip = "video/splash.ogv"; }

    // As the renderer would see it, from the top left.
    vec3 drawnColorAt(int x, int y) const {
        const Texture& texture = *player.texture();
        // This is the step that decodes; without it the pixels would be those of the last draw.
        texture.beforeDraw();
        const std::size_t at = (static_cast<std::size_t>(y) * texture.size.x + x) * 4;
        return {texture.pixels.at(at), texture.pixels.at(at + 1), texture.pixels.at(at + 2)};
    }

    VideoPlayer& player = createNode("video").add<VideoPlayer>();
};

TEST_F(VideoPlayerTest, DecodesThePictureOfTheMomentOnlyWhenDrawn) {
    // Coding loses some colour, so colours are compared by distance and not for equality.
    constexpr float kCodingError = 12;
    constexpr vec3 kNight{0x0B, 0x15, 0x30};
    constexpr vec3 kFloor{0xB9, 0x79, 0x3C};
    player.prepare();
    // A prepared clip that is not yet playing still shows its first picture after a second.
    tickFor(1);
    EXPECT_LT(distance(drawnColorAt(40, 510), kNight), kCodingError);

    player.play();
    const int revision = player.texture()->revision;
    tickFor(0.5F);
    EXPECT_EQ(player.texture()->revision, revision);
    EXPECT_LT(distance(drawnColorAt(40, 510), kFloor), kCodingError);
    EXPECT_GT(distance(drawnColorAt(40, 66), kFloor), 100);
}

// The second reading also goes through beforeDraw, so the unchanged revision shows that nothing
// was decoded again.
TEST_F(VideoPlayerTest, StaysOnItsLastPicture) {
    player.play();
    tickFor(6);
    const vec3 last = drawnColorAt(512, 288);
    const int revision = player.texture()->revision;
    tickFor(1);
    EXPECT_EQ(drawnColorAt(512, 288), last);
    EXPECT_EQ(player.texture()->revision, revision);
}

TEST_F(VideoPlayerTest, AFileThatIsNoVideoLeavesItUnprepared) {
    for (const char* clip : {"sounds/click.ogg", "ui/logo.png"}) {
        player.clip = clip;
        player.play();
        EXPECT_FALSE(player.isPrepared()) << clip;
    }
}

// The texture is shared, so it outlives the player. Drawing it then must decode nothing, and its
// revision stays 0.
TEST_F(VideoPlayerTest, ItsTextureMayOutliveIt) {
    player.play();
    const TexturePtr texture = player.texture();
    player.node().destroy();
    tick();
    texture->beforeDraw();
    EXPECT_EQ(texture->revision, 0);
}

} // namespace
} // namespace drovana
