/*
 * Checks that a view built up from many turns keeps pointing the right way, and that the angles
 * drawn from it are rounded.
 */
#include "engine/rules/projection.h"

#include <gtest/gtest.h>

namespace vexlor {
namespace {

Angles drawnAfter(const Angles& turn) {
    ViewOrientation orientation;
    orientation.MintaPontokforgatasa(Rotation(turn));
    return orientation.angles();
}

TEST(ViewOrientation, DrawsRoundedAngles) {
    EXPECT_NEAR(drawnAfter(kInitialView).xp, 0.34904, 1e-5);
    EXPECT_NEAR(drawnAfter(kInitialView).yp, 0.39238, 1e-5);
    // Small turns show the rounding: 0.03 is drawn as no turn at all, while 0.032 already jumps to
    // 0.04473.
    EXPECT_EQ(drawnAfter({0, 0, 0.03}).zp, 0);
    EXPECT_NEAR(drawnAfter({0, 0, 0.032}).zp, 0.04473, 1e-5);
}

TEST(ViewOrientation, FollowsAnyRunOfTurnsWithoutDrifting) {
    ViewOrientation orientation;
    Point point{10, 20, 30};
    for (int turn = 0; turn < 1000; ++turn) {
        const Rotation increment({0.3, -0.7, 0.001 * turn});
        orientation.MintaPontokforgatasa(increment);
        // This point is turned step by step, whereas the drawn one is turned once by the
        // accumulated view; the two must stay together.
        point = szamitasokElvegzese(point, increment).turned();

        const Point drawn =
            szamitasokElvegzese({10, 20, 30}, orientation.forgasSzamoloMintaPontokAlapjan()).turned();
        for (const Axis axis : kAxes) ASSERT_NEAR(drawn[axis], point[axis], 2.5) << "turn " << turn;
    }
}

} // namespace
} // namespace vexlor
