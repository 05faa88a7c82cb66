/*
 * Draws small scenes into an offscreen picture and checks single pixels, so what is tested is the
 * whole path from nodes and materials to colours. The fixtures own the context, the renderer and a
 * camera at the origin; a test adds nodes, calls draw and then reads the context back. Cards are
 * unlit squares, which lets a pixel be compared with the material's own colour. Some checks go
 * round the picture: triangle counts, clip coordinates, and the winding of the shapes that
 * MeshBuilder makes.
 */
#include "drive/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextModel.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

// Pixels count from the top left, so a row below 18 lies in the upper half of the picture.
constexpr ivec2 kSize{64, 36};
constexpr ivec2 kMiddle{32, 18};
constexpr Color kBlack = Color::hex(0x000000);
constexpr Color kRed = Color::hex(0xFF0000);
constexpr Color kGreen = Color::hex(0x00FF00);
constexpr Color kBlue = Color::hex(0x0000FF);

// A square that faces a camera at the origin which looks along +z.
Model& addCard(vec3 position, Material material) {
    MeshBuilder card;
    // Seen by the camera the corners run clockwise: bottom left, top left, top right, bottom
    // right. That order decides which side is the front, and reversed it would turn the card's
    // back to the camera.
    card.quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0});
    // Without light a pixel shows the material's colour itself, which the exact comparisons rely
    // on. The material was passed by value, so the caller's stays as it was.
    material.lit = false;
    Node& node = createNode("Card");
    node.setPosition(position);
    return node.add<Model>(card.build(), makeMaterial(material));
}

// A camera at the origin that looks along +z.
class RendererTest : public EngineTest {
protected:
    // Draws before it reads back, so each call shows the scene as it is now. It also refreshes the
    // count that trianglesDrawn gives, which is why a test may call it and drop the image.
    Image picture() {
        renderer.draw(kSize);
        return context.capture();
    }

    // Members are built in this order and destroyed in reverse, so the context is there before the
    // renderer and outlives it.
    OffscreenContext context{kSize};
    Renderer renderer;
    Camera& camera = createNode("Camera").add<Camera>();
};

// Four cards test four cases: in view, turned away, disabled and far off to the side. The turned
// card leaves its pixel black but still counts as drawn, so the total is two cards of two
// triangles, 4. The disabled card and the one at x = 30 add nothing.
TEST_F(RendererTest, DrawsFrontsInViewWithXToTheRight) {
    addCard({3, 0, 10}, {.color = kRed});
    addCard({-3, 0, 10}, {.color = kGreen}).node().turn(180);
    addCard({0, 0, 10}, {.color = kBlue}).setEnabled(false);
    addCard({30, 0, 10}, {});

    const Image image = picture();
    EXPECT_EQ(image.at({47, 18}), kRed);
    EXPECT_EQ(image.at({17, 18}), kBlack);
    EXPECT_EQ(image.at(kMiddle), kBlack);
    EXPECT_EQ(renderer.trianglesDrawn(), 4);
}

// The cards are added from near to far, so drawing them in the order of creation would fail. From
// the far end, blue (0, 0, 1) under half green gives (0, 0.5, 0.5), and half red over that gives
// (0.5, 0.25, 0.25). The wrong order would end at (0.25, 0.5, 0.25).
TEST_F(RendererTest, BlendsFromFarToNear) {
    addCard({0, 0, 5}, {.color = kRed.withAlpha(0.5F), .blend = Material::Blend::Transparent});
    addCard({0, 0, 6}, {.color = kGreen.withAlpha(0.5F), .blend = Material::Blend::Transparent});
    addCard({0, 0, 7}, {.color = kBlue});

    const Color pixel = picture().at(kMiddle);
    EXPECT_NEAR(pixel.r, 0.5F, 0.01F);
    EXPECT_NEAR(pixel.g, 0.25F, 0.01F);
    EXPECT_NEAR(pixel.b, 0.25F, 0.01F);
}

TEST_F(RendererTest, ShowsFilesUprightAndFollowsChangedPixels) {
    const TempFolder folder;
    const std::string file = folder.path() / "flag.png";
    // One pixel wide and two high, red above blue. Row 9 lies in the upper half of the picture, so
    // an image loaded upside down would show blue there.
    Image{{1, 2}, {255, 0, 0, 255, 0, 0, 255, 255}}.save(file);
    const auto texture = std::make_shared<Texture>(Texture{.size = {1, 2}, .file = file});
    addCard({0, 0, 3}, {.texture = texture});
    EXPECT_GT(picture().at({32, 9}).r, 0.9F);

    // New pixels come with a raised revision, and they must win over the file that the texture
    // still names.
    texture->pixels = {0, 255, 0, 255, 0, 255, 0, 255};
    ++texture->revision;
    EXPECT_EQ(picture().at({32, 9}), kGreen);
}

// The node stands at x = 30, where the first test shows that a card is left out. Its one bone
// moves the mesh by -30, back to the middle, so a visibility check that ignores the skin would
// wrongly drop it.
TEST_F(RendererTest, ABoneBringsAMeshIntoView) {
    struct Reach : Skin {
        void boneMatrices(std::vector<glm::mat4>& matrices) const override {
            matrices = {glm::translate(glm::mat4(1), {-30, 0, 0})};
        }
    };
    Model& card = addCard({30, 0, 10}, {.color = kRed});
    card.skin = card.node().add<Reach>();
    EXPECT_EQ(picture().at(kMiddle), kRed);
}

TEST_F(RendererTest, TheHighestRunningCameraDrawsAtEitherQuality) {
    Camera& closeUp = createNode("Close-up").add<Camera>();
    camera.priority = 1;
    camera.background = kRed;
    // The second camera keeps its default priority, so the first one wins with 1 although it was
    // created earlier.
    closeUp.background = kGreen;
    EXPECT_EQ(picture().at(kMiddle), kRed);

    camera.setEnabled(false);
    // A second renderer of another quality draws into the same context, so the capture shows its
    // picture. With the first camera disabled, the green one is the highest that still runs.
    Renderer(Quality::Fine).draw(kSize);
    EXPECT_EQ(context.capture().at(kMiddle), kGreen);
}

TEST_F(RendererTest, ANarrowScreenKeepsTheSidesOfTheView) {
    // Projects one fixed point and divides by w, which gives its place on the screen from -1 to 1
    // for the given aspect.
    const auto clip = [&](float aspect) {
        const vec4 point = camera.worldToClip(aspect) * vec4(3, 2, 10, 1);
        return vec2(point) / point.w;
    };
    // From 16:9 down to 4:3 the point keeps its x, so the width of the view holds. From 16:9 up to
    // 21:9 it keeps its y, so the height holds.
    EXPECT_NEAR(clip(4.0F / 3).x, clip(16.0F / 9).x, 1e-5F);
    EXPECT_NEAR(clip(21.0F / 9).y, clip(16.0F / 9).y, 1e-5F);
}

TEST_F(RendererTest, TheGroundMirrorsWhatStandsOnIt) {
    camera.node().setPosition({0, 1, 0});
    // Turned by 90 degrees about the x axis, the card lies flat at y = 0 and covers the ground
    // from z = 3 to z = 5, right up to the standing card.
    addCard({0, 0, 4}, {.color = kBlue}).node().local.rotation = rotationAbout(kRight, 90);
    Model& card = addCard({0, 0, 5}, {.color = kRed});
    MeshBuilder standing;
    // The usual card reaches from y = -1 to 1 and would sink into the ground. This one starts at y
    // = 0, so its mirror image begins at its foot.
    standing.quad({-1, 0, 0}, {-1, 1, 0}, {1, 1, 0}, {1, 0, 0});
    card.mesh = standing.build();

    const ivec2 beforeItsFoot{32, 30};
    EXPECT_EQ(picture().at(beforeItsFoot), kBlue);
    // The value is set on the card that is mirrored and not on the floor below it. The same pixel
    // then changes from the floor's blue to mostly red.
    card.material->reflection = 1;
    EXPECT_GT(picture().at(beforeItsFoot).r, 0.5F);
}

// Pictures are compared whole. Half a second of game time must change them, and a second at time
// scale 0 must leave every pixel alone. After another 0.6 seconds the burst is 1.1 seconds old in
// game time and nothing of it is drawn any more.
TEST_F(RendererTest, ParticlesFollowGameTimeAlone) {
    Node& node = createNode("Burst");
    node.setPosition({0, 0, 5});
    node.add<Particles>(Particles::Burst{.count = 20, .size = {0.5F}, .speed = {1, 3}});
    const Image atBirth = picture();

    tickFor(0.5F);
    const Image inFlight = picture();
    EXPECT_NE(inFlight.pixels, atBirth.pixels);

    Time::setScale(0);
    tickFor(1);
    EXPECT_EQ(picture().pixels, inFlight.pixels);

    Time::setScale(1);
    tickFor(0.6F);
    // Drawn for the count alone, which would otherwise still be that of the paused picture.
    picture();
    EXPECT_EQ(renderer.trianglesDrawn(), 0);
}

TEST_F(RendererTest, TextInTheSceneIsUprightAndFollowsItsString) {
    Node& node = createNode("Sign");
    node.setPosition({0, 0, 2});
    auto& sign = node.add<TextModel>();
    // A little right of the middle and near the top. The bar of a T covers this spot, while an L
    // is empty there. An L that was upside down or mirrored could put ink on it.
    const ivec2 topOfCapitals{35, 7};
    sign.text = "T";
    EXPECT_GT(picture().at(topOfCapitals).r, 0.7F);
    sign.text = "L";
    EXPECT_EQ(picture().at(topOfCapitals), kBlack);
}

// A 4:3 band across the middle of an upright screen, which is 36 pixels wide.
class TallScreenTest : public EngineTest {
protected:
    static constexpr ivec2 kTall{36, 64};

    // The input gets the same size as the context, before anything is drawn.
    TallScreenTest() { Input::current().resize(kTall); }

    OffscreenContext context{kTall};
    Renderer renderer;
    Camera& camera = createNode("Camera").add<Camera>();
};

// A 4:3 band 36 pixels wide is 27 high, and (64 - 27) / 2 leaves 18.5 rows above and below it.
// Rows 17 and 46 are therefore wholly outside and 19 and 44 wholly inside. Rows 18 and 45 are cut
// by the edge and are not tested.
TEST_F(TallScreenTest, ShowsTheSceneInAFourByThreeBandBetweenBlackBars) {
    camera.background = kRed;
    addCard({0, 0, 10}, {.color = kBlue}).node().local.scale = vec3(100, 0.5F, 1); // a band across the middle
    renderer.draw(kTall);
    const Image image = context.capture();
    for (const int row : {0, 17, 46, 63}) EXPECT_EQ(image.at({18, row}), kBlack) << row;
    for (const int row : {19, 44}) EXPECT_EQ(image.at({18, row}), kRed) << row;
    EXPECT_EQ(image.at({1, 31}), kBlue);
}

// Builds each shape twice, plain and mirrored in x, because a mirror reverses the winding and the
// builder has to make up for it. The loop index carries both choices: i = 5 is shape 2, the tube,
// mirrored.
TEST(MeshBuilderTest, EveryShapeFacesOutwards) {
    const std::vector<std::function<void(MeshBuilder&)>> shapes{
        [](MeshBuilder& b) {
            b.box({0, 0, 0}, {1, 2, 3});
        },
        [](MeshBuilder& b) {
            b.cylinder({-1, -1, 0}, {1, 1, 0}, 1, 0.5F);
        },
        [](MeshBuilder& b) {
            b.tube({{0, 1, 0}, {0, 0, 0}, {0.2F, -1, 0}}, 1);
        },
        [](MeshBuilder& b) {
            b.lathe({{0, -1}, {1, 0}, {0, 1}});
        },
        [](MeshBuilder& b) {
            b.sphere({0, 0, 0}, {1, 2, 1});
        },
    };
    for (std::size_t i = 0; i < 2 * shapes.size(); ++i) {
        MeshBuilder builder;
        builder.pose.scale.x = i % 2 == 0 ? 1 : -1;
        shapes[i / 2](builder);
        const MeshPtr mesh = builder.build();
        ASSERT_FALSE(mesh->indices.empty());
        for (std::size_t first = 0; first < mesh->indices.size(); first += 3) {
            const auto corner = [&](std::size_t n) { return mesh->vertices[mesh->indices[first + n]]; };
            const vec3 a = corner(0).position;
            // The cross product points to the side from which the triangle shows its front.
            // Comparing it with the corner's own position tells outside from inside just because
            // these shapes lie around the origin, so a new shape has to do so too.
            const vec3 front = glm::cross(corner(1).position - a, corner(2).position - a);
            ASSERT_GT(glm::dot(front, a), 0) << "shape " << i / 2;
            ASSERT_GT(glm::dot(front, corner(0).normal), 0) << "shape " << i / 2;
        }
    }
}

} // namespace
} // namespace drovana
