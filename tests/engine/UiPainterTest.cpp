/*
 * Lays out a plate in a scroll view, a picture and a title, draws them offscreen and compares
 * pixels with the places that the layout promises.
 */
#include "content/kit/Builder.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Survey.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

using UiPainterTest = EngineTest;

// The upright box round the pixels of this colour.
Rect extentOf(const Image& image, Color color) {
    // Starts inside out, with min at the far corner and max at 0, so the first match sets both.
    // Without a match it stays that way.
    Rect extent{image.size, {0, 0}};
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            if (image.at({x, y}) == color)
                extent = {glm::min(extent.min, vec2(x, y)), glm::max(extent.max, vec2(x + 1, y + 1))};
        }
    }
    return extent;
}

TEST_F(UiPainterTest, DrawsPlatesPicturesAndTextWhereTheLayoutPutsThem) {
    const ivec2 size{640, 360}; // half a pixel to the unit
    Input::current().resize(size);
    const Builder ui = Builder(createNode("Canvas")).canvas(Layer::Screen);
    // The column is 600 units high in a view of 200, which is 100 pixels. Row 98 is therefore
    // still red and row 102 is cut off.
    ui.scrollColumn().padding(0).size(200, 200).at(kTopLeft).stack().height(600).plate(theme::flat(kRed, 60));
    const Texture redOverBlue{.size = {1, 2}, .pixels = {255, 0, 0, 255, 0, 0, 255, 255}};
    // The box takes 200 by 100 pixels from (440, 260). A picture twice as high as wide fills just
    // 50 of its width, from 515 to 565, so x = 540 hits it and x = 500 misses.
    ui.picture({.texture = std::make_shared<Texture>(redOverBlue)}).size(400, 200).at(kBottomRight);
    ui.title("Hoops", 120);

    const OffscreenContext context(size);
    Renderer().draw(size);
    const Image image = context.capture();

    EXPECT_EQ(image.at({50, 98}), kRed);
    EXPECT_EQ(image.at({50, 102}), kBlack) << "clipped by the scroll view";
    EXPECT_EQ(image.at({2, 2}), kBlack) << "a round corner";
    EXPECT_EQ(image.at({540, 265}), kRed);
    EXPECT_EQ(image.at({540, 355}), kBlue);
    EXPECT_EQ(image.at({500, 265}), kBlack) << "the picture keeps its shape";

    const Rect ink = extentOf(image, theme::kWhite);
    const Rect promised = surveyTexts().at(0).rect;
    // The white pixels must lie inside the surveyed box and fill over nine tenths of its width.
    EXPECT_EQ(ink.intersection(promised), ink);
    EXPECT_GT(ink.size().x, promised.size().x * 0.9F);
}

} // namespace
} // namespace drovana
