/*
 * Compares the eight generated help animations with recorded frames. Small helpers turn a frame
 * into numbers or text: points and depth keys, edge flags, the visibility of its faces, or all of
 * these together. The fixture builds each animation before a test, and the tests then look at
 * single frames, at ranges between changes, or at whole frames compared with one another.
 * Animation 1 is checked further for its target and equals sign, and animation 3 against the two
 * it is made of.
 */
#include "help/help_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vexlor {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::Pointwise;

using Values = std::vector<double>;

/// The four corners of a face, then its centre and its depth key.
Values pointsOf(const Face& face) {
    // Eleven numbers: x and y of four corners, then x, y and depth key of the centre. A corner's
    // own depth is left out.
    Values values;
    for (int k = 0; k < kEdges; ++k) values.insert(values.end(), {face.corners[k].xp, face.corners[k].yp});
    values.insert(values.end(), {face.centre.xp, face.centre.yp, face.centre.zp});
    return values;
}

/// The edge flags of faces, as "1011 0000".
std::string edgesOf(std::span<const Face> faces) {
    std::string text;
    for (const Face& face : faces) {
        if (!text.empty()) text += ' ';
        // The flag of an edge is stored in the corner that follows it, hence edge + 1.
        for (int edge = 0; edge < kEdges; ++edge) text += std::to_string(face.corners[edge + 1].sz);
    }
    return text;
}

/// A character for each face, 'o' shown and '.' hidden, with a space between elements.
std::string visibilityOf(const Figure& frame) {
    std::string text;
    for (const Element& element : frame) {
        if (!text.empty()) text += ' ';
        for (const Face& face : element) text += face.shown() ? 'o' : '.';
    }
    return text;
}

/// All that is drawn of a frame, for comparing it with another.
std::string describe(const Figure& frame) {
    // Two frames give the same text when visibility, edge flags, colours, points and depth keys
    // agree. Hidden faces are included, so a difference in one of them counts too.
    std::string text = visibilityOf(frame);
    for (const Element& element : frame) {
        text += edgesOf(element);
        for (const Face& face : element) text += testing::PrintToString(std::pair(face.sz, pointsOf(face)));
    }
    return text;
}

/// Left, right, top and bottom of what a frame shows.
Values extentOf(const Figure& frame) {
    // Needs a frame with at least one shown face, because min and max have no result for an empty
    // range.
    Values xs, ys;
    for (const Element& element : frame) {
        for (const Face& face : element) {
            if (!face.shown()) continue;
            for (const Corner& corner : face.corners) {
                xs.push_back(corner.xp);
                ys.push_back(corner.yp);
            }
        }
    }
    return {std::ranges::min(xs), std::ranges::max(xs), std::ranges::min(ys), std::ranges::max(ys)};
}

std::string where(int animation, int frame) {
    return "animation " + std::to_string(animation) + ", frame " + std::to_string(frame);
}

class HelpAnimations : public testing::Test {
protected:
    HelpAnimations() {
        // Entry 0 stays empty, so an animation's number is also its index. GoogleTest makes a new
        // fixture for each test, so none sees changes made by another.
        for (int number = 1; number < std::ssize(all); ++number) all[number] = helpAnimation(number);
    }

    // Both lookups use at(), so a wrong frame number throws and fails the test instead of reading
    // past the end.
    const Figure& frameOf(int animation, int frame) const { return all.at(animation).H.at(frame); }

    std::array<HelpData, 9> all;
};

TEST(HelpAnimation, HasItsLengthAndItsFingerEntries) {
    // The finger list may be shorter than the frames, and it has empty entries where no finger is
    // drawn; the last number counts the others. Numbers 0 and 9 lie outside the eight animations
    // and must give empty data.
    struct Case {
        int number, frames, entries, fingers;
    };
    // clang-format off
    for (const Case& c : std::to_array<Case>({
        {1, 179, 124, 91}, {2, 215, 204, 55}, {3, 257, 230, 62}, {4, 165, 136, 30}, {5, 90, 66, 35},
        {6,  92,  70, 28}, {7, 116, 116, 41}, {8, 141, 114, 21}, {0,   0,   0,  0}, {9,  0,  0,  0},
    })) {
        // clang-format on
        SCOPED_TRACE(c.number);
        const HelpData data = helpAnimation(c.number);
        EXPECT_EQ(data.H.size(), c.frames);
        EXPECT_EQ(data.E.size(), c.entries);
        EXPECT_EQ(std::ranges::count_if(data.E, [](const auto& e) { return e.has_value(); }), c.fingers);
        // Animation 1 alone has a moving target and an equals sign; in the others both lists are
        // empty.
        EXPECT_EQ(data.Hm.size(), c.number == 1 ? 180 : 0);
        EXPECT_EQ(data.V.size(), c.number == 1 ? 178 : 0);
        EXPECT_FALSE(data.Hang);
    }
}

TEST_F(HelpAnimations, FacesAreExactToTheLastCoordinate) {
    // A copy of a group is added in some frames and moves later indexes. In animation 2 it takes
    // faces 6 to 11 of the anchor from frame 5 to 54, and in animation 4 faces 24 to 29. In
    // animation 8 it is an element of its own, number 2, so the original number 2 is number 3
    // meanwhile.
    struct Case {
        int animation, frame, element, face;
        Values ending; ///< Four corners, centre and depth key, or only the last of these.
    };
    // clang-format off
    const std::vector<Case> cases{
        {1,   0, 1,  2, {1003}},                                              // 1002 at pi/9 and pi/8
        {1,  40, 0,  0, {-12, 26, 1001}},                                     // past a quarter turn
        {1,  57, 1,  4, {1013}},                                              // the drag's last view
        {1,  90, 1,  4, {-8, -26, 1029}},                                     // halfway through each roll
        {1, 132, 1,  0, {31, 58, 1021}},
        {1, 142, 1,  4, {1005}},
        {2,   0, 0,  0, {-29, 7, 24, 7, 3, 28, -50, 27, -12, 17, 985}},       // cut toward zero
        {2,   0, 0,  9, {33, -5, 999}},                                       // a recessed centre
        {2,   5, 0,  9, {31, -5, 1996}},                                      // the copy, setting off
        {2,  30, 0,  9, {-8, 10, 11004}},                                     // and held
        {2,  94, 2,  0, {-26, -7, 30, -7, 52, -28, -3, -28, 13, -18, 1016}},  // bouncing back
        {2, 114, 0, 11, {-3, -28, 52, -28, 72, -48, 17, -48, 34, -38, 998}},
        {2, 145, 2,  4, {1005}},                                              // after one swipe
        {2, 203, 2,  0, {8, 28, -42, 46, -59, -11, -8, -28, -25, 8, 1005}},   // after both
        {4,   5, 0, 27, {61, -41, -1, -38, 2, 23, 65, 20, 31, -8, 1992}},
        {4,  75, 1,  0, {1001}},                                              // from 1000.5002
        {4, 112, 1,  1, {-27, -73, 996}},                                     // -72 but for the 0.01 rounding
        {5,   0, 1,  9, {33, -76, -22, -75, -14, -18, 41, -18, 9, -47, 1019}},
        {5,  57, 1,  1, {-61, -99, -5, -99, 5, -46, -49, -46, -27, -73, 996}},
        {5,  60, 1, 11, {0, -78, 1027}},                                      // from 1026.500005
        {5,  89, 1, 11, {-6, 38, 49, 38, 27, 60, -29, 60, 10, 49, 1018}},
        {5,  89, 1,  3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},                   // hidden
        {6,   0, 0,  0, {17, -38, 51, -9, 4, 20, -29, -8, 11, -8, 984}},      // a view of its own
        {6,  41, 2,  3, {-12, 5, 1018}},
        {6,  82, 1,  3, {1011}},
        {7,   0, 0,  0, {-5, 72, 49, 73, 28, 95, -26, 94, 11, 83, 991}},
        {7,  68, 2,  1, {91, 56, 1005}},
        {7, 105, 1,  0, {-3, -28, 1003}},
        {8,  24, 2,  2, {20, -77, -106, -16, -40, 110, 87, 49, -9, 16, 11010}},
        {8,  54, 2,  2, {32, -93, 9, -77, 13, -18, 36, -36, 23, -56, 11010}}, // the copy comes home askew
        {8,  85, 2,  3, {52, -24, 1022}},
        {8, 114, 1,  7, {48, -28, 1014}},                                     // joined
    };
    // clang-format on
    for (const Case& c : cases) {
        const Values points = pointsOf(frameOf(c.animation, c.frame).at(c.element).at(c.face));
        // Compares as many values from the end as the case lists: one is the depth key, three are
        // the centre with its key, and eleven are the whole face. An ending must not be longer
        // than that.
        EXPECT_EQ(Values(points.end() - std::ssize(c.ending), points.end()), c.ending)
            << where(c.animation, c.frame);
    }
}

TEST_F(HelpAnimations, CornersFollowTheViewAndTheRoundingsOfATurn) {
    struct Case {
        int animation, frame, element, face, corner;
        double xp, yp;
    };
    // clang-format off
    for (const Case& c : std::to_array<Case>({
        {1, 142, 0, 2, 1,   9,  -12},
        {2,   5, 0, 6, 1,  66,   11}, // 12 if the copy's view were not rounded
        {2,  73, 2, 1, 0,   4, -109}, // 5 but for the 0.001 rounding of the radius
        {2, 133, 2, 4, 1, -17, -105},
        {4, 118, 1, 1, 0, -91,  -86}, // -92 at pi/9 and pi/8
        {4, 145, 1, 0, 0,  23,  -84},
        {7,  85, 1, 0, 1,  71,   40}, // 39 but for the 0.01 rounding
    })) {
        // clang-format on
        const Corner& corner = frameOf(c.animation, c.frame).at(c.element).at(c.face).corners.at(c.corner);
        // Depth is left out here, since only the place on the picture is in question.
        EXPECT_THAT((Values{corner.xp, corner.yp}), ElementsAre(c.xp, c.yp)) << where(c.animation, c.frame);
    }
}

TEST_F(HelpAnimations, DepthKeysTraceTheCopiesAndTheTurns) {
    // Depth keys of ordinary faces lie around 1000. Those of a raised copy have a 1 written in
    // front: 999 becomes 1999 and 1000 becomes 11000. This keeps their order and puts both above
    // the ordinary keys. A hidden face may have the key 0, as the last two do in frame 54 of
    // animation 2.
    struct Case {
        int animation, frame, element, firstFace;
        Values keys;
    };
    // clang-format off
    const std::vector<Case> cases{
        {2,  12, 0,  6, {11001, 11004, 1991, 1996, 11006, 1996}},
        {2,  47, 0,  6, {11000, 1999, 1988, 1996, 11006, 1993}}, // raised from 1000 and from 999
        {2,  53, 0,  6, {1980, 1974, 1984, 1987, 1982, 1985}},   // past its place
        {2,  54, 0,  6, {992, 987, 999, 999, 0, 0}},             // snapped back
        {2,  93, 2,  0, {1015, 1019, 1015, 1003, 1007, 1006}},
        {2, 190, 2,  0, {1014, 1020, 1016, 1003, 1007, 1008}},
        {3, 165, 2,  0, {11000, 1993, 1993, 11007, 11007, 1999}},
        {4,  24, 0, 24, {1997, 1991, 11002, 11010, 1998, 11003}},
        {4,  54, 0, 24, {1984, 1978, 1990, 1995, 1983, 1990}},
        {4, 117, 1,  0, {1006, 1012, 1019, 1017, 1011, 1024}},
        {8,  36, 2,  0, {11000, 11006, 11008, 1994, 1992, 11000}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Values keys;
        // Six consecutive faces form a group, that is one box, beginning at firstFace.
        for (const Face& face : groupOf(frameOf(c.animation, c.frame).at(c.element), c.firstFace)) {
            keys.push_back(face.centre.zp);
        }
        EXPECT_EQ(keys, c.keys) << where(c.animation, c.frame);
    }

    // These are the frames in which animation 4 has its copy; face 27 is the copy's fourth.
    for (int frame = 5; frame <= 54; ++frame) {
        const std::string key = std::to_string(static_cast<int>(frameOf(4, frame)[kAnchor][27].centre.zp));
        // Raised twice, a key has two extra ones in front: 999 becomes 11999 and 1000 becomes
        // 111000. Raised once, they are 1999 and 11000, which match neither prefix.
        const bool raisedTwice = key.starts_with("119") || key.starts_with("1110");
        EXPECT_EQ(raisedTwice, frame >= 36 && frame <= 41) << where(4, frame);
    }
}

TEST_F(HelpAnimations, FacesComeAndGoInTheScriptedFrames) {
    // A phase holds from its first frame until the next phase begins. Animation 3 has no entry, as
    // a later test compares it with 7 and 8.
    struct Phase {
        int from;
        std::string visibility;
    };
    // clang-format off
    const std::vector<std::pair<int, std::vector<Phase>>> cases{
        {1, {{  0, "ooooo. ooooo."}, { 81, "oooooo oooooo"}, {101, "ooo.oo ooo.oo"}, {123, "oooooo oooooo"},
             {143, "oo.ooo oooo.o"}}},
        {2, {{  0, "oo..oooooo.. o.oooo .ooooo"}, {  5, "oo..oooooooooooo.. o.oooo .ooooo"},
             { 54, "oo..oooooo..oooo.. o.oooo .ooooo"}, { 55, "oo..oooooo.. o.oooo .ooooo"},
             { 73, "oo..oooooo.o o.oooo oooooo"}, {115, "oo..oooooo.. o.oooo .ooooo"},
             {136, "oo..oooooo.o o.oooo oooooo"}, {146, "oo..o.oooo.o o.oooo oooo.o"},
             {157, "oo..oooooo.o o.oooo oooooo"}, {167, "oo..oooooo.o o.ooo. ooo.oo"},
             {184, "oo..oooooo.o o.oooo oooooo"}, {204, "oo..ooooo..o o..ooo .ooo.o"}}},
        {4, {{  0, "o.ooooo.o.o.oo..oooooo.o...... .ooooo"},
             {  5, "o.ooooo.o.o.oo..oooooo.ooooooo...... .ooooo"},
             { 55, "o.ooooo.o.o.oo..oooooo.o...... .ooooo"}, { 74, "o.ooooo.o.oooo..oooooo.o...... oooooo"},
             { 96, "o.ooooo.o.o.oo..oooooo.o...... .ooooo"}, {112, "o.ooooo.o.oooo..oooooo.o...... oooooo"},
             {122, "o.ooo.o.o.oooo..oooooo.o...... ooo.oo"}, {137, "o.ooooo.o.oooo..oooooo.o...... oooooo"},
             {157, "o..oooo.o.oooo..oooooo.o...... oo.ooo"}}},
        {5, {{  0, "ooooo. .o.ooooooo.o"}, { 57, "oooooo oo.ooooooo.o"}, { 77, "ooo.oo oo..oooooo.o"}}},
        {6, {{  0, "oo..ooooo..o o..ooo .ooo.o"}, { 41, "oo..oooooo.o o.oooo oooooo"},
             { 61, "oo..oooooo.o o.oooo ooo.oo"}, { 67, "oo.ooooooo.. oooooo ooo.oo"}}},
        {7, {{  0, "o.oooo oo..oo oooo.o"}, { 58, "o.oooo ooo.oo oooooo"}, { 68, "o..ooo ooo.oo ooo.oo"},
             { 85, "oo.ooo oooooo ooo.oo"}, {105, "oo.oo. ooooo. ooo.oo"}}},
        {8, {{  0, "ooooo. .oooo. .ooooo"}, {  5, "ooooo. .oooo. oooooo .ooooo"},
             { 55, "ooooo. .oooo. .ooooo"},
             { 72, "ooooo. .ooooo oooooo"}, { 92, "ooooo. .o.ooooo.ooo"}, {110, "oooooo oo.ooooo.ooo"},
             {130, "ooo.oo oo..oooo.ooo"}}},
    };
    // clang-format on
    for (const auto& [animation, phases] : cases) {
        for (int frame = 0; frame < std::ssize(all[animation].H); ++frame) {
            // Finds the first phase that begins after this frame and steps back one: for frame 90
            // of animation 1 that is the phase from 101, and so the one from 81 applies. Phases
            // must be in order and begin at 0, or there would be nothing to step back to.
            const Phase& phase = *std::prev(std::ranges::upper_bound(phases, frame, {}, &Phase::from));
            // ASSERT stops at the first wrong frame; otherwise one shifted phase would report
            // every frame after it.
            ASSERT_EQ(visibilityOf(frameOf(animation, frame)), phase.visibility) << where(animation, frame);
        }
    }
}

TEST_F(HelpAnimations, HoldsAndBouncesRepeatFramesExactly) {
    struct Case {
        int animation, frame, other;
        // The pairs that must differ mark where a hold begins or ends, and they show that the
        // comparison can tell neighbouring frames apart. Pairs far apart, such as 73 and 113 in
        // animation 2, are the way out and the way back of a bounce.
        bool same;
    };
    // clang-format off
    for (const Case& c : std::to_array<Case>({
        {1, 12,  15, true}, {1, 56, 57, false}, {1, 57, 80, true},
        {2, 25,  35, true}, {2, 23, 25, false}, {2, 73, 113, true}, {2, 0, 119, true}, {2, 119, 120, false},
        {2, 167, 169, true}, {2, 175, 176, false}, {2, 176, 183, true},
        {4, 38,  39, true}, {4, 23, 25, false}, {4, 83, 85, true}, {4, 0, 111, true},
    })) {
        // clang-format on
        EXPECT_EQ(describe(frameOf(c.animation, c.frame)) == describe(frameOf(c.animation, c.other)), c.same)
            << where(c.animation, c.frame) << " and " << c.other;
    }
}

TEST_F(HelpAnimations, SeamsAndColoursStayWithHiddenFaces) {
    // Faces 7, 9 and 11 of the anchor are hidden in this frame, yet their flags are kept: the
    // first two have no edges left, while the last still has 0101.
    EXPECT_EQ(edgesOf(groupOf(frameOf(4, 0)[kAnchor], 6)), "0101 0000 1010 0000 1010 0101");
    EXPECT_EQ(edgesOf(groupOf(frameOf(4, 5)[kAnchor], 24)), "1111 1111 1111 1111 1111 1111") << "the copy";
    // Two boxes joined into one element: the third face of each has lost all its edges, and the
    // faces around it lack the one edge that meets the seam.
    EXPECT_EQ(edgesOf(frameOf(8, 92)[1]), "1011 1011 0000 1110 1111 1011 1011 1011 0000 1110 1111 1011");
    EXPECT_EQ(frameOf(4, 5)[kAnchor][27].sz, colour::kRed);
    EXPECT_EQ(frameOf(6, 0)[kAnchor][9].sz, colour::kGrey);
    // This face is hidden in the seam but keeps its purple, so a colour can't be used to tell
    // whether a face is shown.
    EXPECT_EQ(frameOf(8, 92)[1][8].sz, colour::kPurple);
}

TEST_F(HelpAnimations, TheFingerKeepsItsOwnTime) {
    struct Case {
        int animation, frame;
        // Empty when the entry exists but no finger is drawn in that frame. Frames past the end of
        // the list would throw, so cases must stay within it.
        std::optional<FingerPoint> finger;
    };
    const auto at = [](double xp, double yp) { return FingerPoint{xp, yp}; };
    // clang-format off
    for (const Case& c : std::to_array<Case>({
        {1,   3, at(-166.4, 147.2)}, {1,  56, at(-172.8, 155.2)}, {1,  57, {}}, {1, 80, at(-10, 0)},
        {2,  75, at(30, 40)},        {2, 127, at(-116.8, 134.4)}, {2, 128, {}}, {2, 134, at(7, -90)},
        {2, 168, at(203.2, 142.4)},  {2, 174, at(-17.6, 161.6)},  {2, 175, {}}, {2, 187, at(-23, 0)},
        {3, 226, at(-7.6, 70)},
        {4,  71, at(-2, 0)},         {4, 109, at(-34, 0)},        {4, 135, at(-10, 38)},
        {5,  33, at(13.2, -70)},     {5,  58, at(-42.6, -20)},    {5,  62, at(-41.4, 20)},
        {6,  29, at(10, -80)},       {6,  37, at(12, -5)},        {6,  63, at(-50, -20)},
        {7,   8, at(33, 0)},         {7,  50, at(100.2, 39)},     {7,  85, at(7, 45)},
        {8,  74, at(46, 30)},        {8, 103, at(-10.4, 0)},
    })) {
        // clang-format on
        EXPECT_EQ(all[c.animation].E.at(c.frame), c.finger) << where(c.animation, c.frame);
    }
}

TEST_F(HelpAnimations, TheThirdIsTheSeventhFollowedByTheEighth) {
    for (int frame = 0; frame < std::ssize(all[3].H); ++frame) {
        // Animation 7 has 116 frames, so frame 116 of animation 3 is frame 0 of animation 8. With
        // its 141 frames that makes 257.
        ASSERT_EQ(describe(frameOf(3, frame)),
                  describe(frame < 116 ? frameOf(7, frame) : frameOf(8, frame - 116)))
            << where(3, frame);
    }
    // Plain appending works because animation 7 has a finger entry for each of its 116 frames; the
    // entries of 8 therefore begin at the right frame. Together they are 116 + 114 = 230.
    auto fingers = all[7].E;
    fingers.insert(fingers.end(), all[8].E.begin(), all[8].E.end());
    EXPECT_EQ(all[3].E, fingers);
}

TEST(FirstHelpAnimation, TheTargetFollowsTheViewAndSlidesDownBesideAnEqualsSign) {
    const HelpData data = helpAnimation(1);
    // The target starts with fractional coordinates, hence the tolerance; the later extents are
    // whole numbers and are compared exactly.
    EXPECT_THAT(extentOf(data.Hm[0]), Pointwise(DoubleNear(0.05), Values{228.6, 298.9, -179.3, -140.4}));
    EXPECT_THAT(extentOf(data.Hm[151]), ElementsAre(228, 299, -161, -116));
    // From frame 151 to 178 the top goes from -161 to -21 and the bottom from -116 to 24. Both
    // move down by 140, while left and right stay, so the target slides without changing size.
    EXPECT_THAT(extentOf(data.Hm[178]), ElementsAre(228, 299, -21, 24));
    EXPECT_THAT(extentOf(data.H[178]), ElementsAre(-44, 97, -41, 47));

    EXPECT_EQ(describe(data.Hm[56]), describe(data.Hm[55])) << "a frame behind";
    EXPECT_NE(describe(data.Hm[57]), describe(data.Hm[58]));
    // The puzzle reaches its last dragged view in frame 57 and the target one frame later, in 58;
    // from there the target rests until 150.
    EXPECT_EQ(describe(data.Hm[58]), describe(data.Hm[150]));
    EXPECT_EQ(data.Hm[8][kAnchor][0].centre, (Point{250, -160, 1000})) << "the fixed key";
    EXPECT_THAT(data.Hm[160][kAnchor][2].corners, Each(Point{-50, 0, 0})) << "hidden";

    // Two level lines, each 50 long and 20 apart, to the left of the target's edge at 228.
    const Polyline lower{{140, 10}, {190, 10, 0x77BA01, 1, 4}};
    const Polyline upper{{140, -10}, {190, -10, 0x77BA01, 1, 4}};
    // Frame 162 still holds one empty line; both strokes are there from the next frame.
    EXPECT_THAT(data.V[162], ElementsAre(Polyline{}));
    EXPECT_THAT(data.V[163], ElementsAre(lower, upper));
}

} // namespace
} // namespace vexlor
