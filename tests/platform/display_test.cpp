/*
 * Lays out small stages, paints them into a Picture and compares single pixels with the expected
 * colours, so stacking, blending, clipping and text layout are judged by the painted result. The
 * last test needs no stage and works on plain times.
 */
#include <gtest/gtest.h>

#include <utility>

#include "assets.h"
#include "platform/clock.h"
#include "platform/text_field.h"
#include "support/picture.h"

namespace platform {
namespace {

using vexlor::test::Picture;

TEST(Painter, StacksBlendsAndKeepsToTheShownArea) {
    Stage stage({40, 20});
    stage.showOnly({30, 20});
    const auto red = stage.root().make<Shape>("", Drawing().fill(outline({{0, 0}, {1, 1}}), {0xFF0000}));
    red->setSize({40, 10});
    stage.root().make<Shape>("", Drawing().fill(outline({{0, 0}, {10, 10}}), {0x0000FF, 0.2}));

    const Picture picture(stage);
    // Blue lies over red at a fifth of full strength: red keeps 0.8 * 255 = 204 = 0xCC, and blue
    // adds 0.2 * 255 = 51 = 0x33.
    EXPECT_EQ(picture.at(5, 5), 0xCC0033U);
    EXPECT_EQ(picture.at(25, 5), 0xFF0000U);
    EXPECT_EQ(picture.at(25, 15), Painter::kBackdrop);
    EXPECT_EQ(picture.at(35, 5), Painter::kBackdrop);
    EXPECT_EQ(stage.hit({35, 5}), nullptr);

    // Adding a child again brings it to the top, so the opaque red now hides the blue.
    stage.root().add(red);
    EXPECT_EQ(Picture(stage).at(5, 5), 0xFF0000U);
}

TEST(TextField, GrowsAboutItsAnchorAndColoursEachLetter) {
    const Font font(vexlor::assets::Vexlor_MyFont);
    for (const auto& [align, share] :
         {std::pair{Align::Left, 0.0}, {Align::Centre, 0.5}, {Align::Right, 1.0}}) {
        Stage stage({400, 120});
        const auto field = stage.root().make<TextField>(TextFormat{font, 100}, align);
        field->setPosition({200, 0});
        field->setText("II");
        field->setColour(0, 0xFF0000);
        field->setColour(1, 0x00FF00);

        const Rect box = field->bounds();
        EXPECT_DOUBLE_EQ(box.min.x + share * box.size().x, 200);
        const Picture picture(stage);
        EXPECT_EQ(picture.at(static_cast<int>(box.min.x + box.size().x * 0.27), 60), 0xFF0000U);
        EXPECT_EQ(picture.at(static_cast<int>(box.min.x + box.size().x * 0.73), 60), 0x00FF00U);
    }
}

TEST(Clock, FramesNeitherDriftNorBurst) {
    constexpr Time kPeriod{40};
    EXPECT_EQ(nextFrame(Time(40), Time(43), kPeriod), Time(80));
    // Frames stay on the grid of 40 + n * 40. At 1010 the next one is 1040, and the 24 missed
    // between are dropped.
    EXPECT_EQ(nextFrame(Time(40), Time(1010), kPeriod), Time(1040));
}

} // namespace
} // namespace platform
