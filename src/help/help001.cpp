#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/rules/rounding.h"
#include "help/scripts.h"
#include "levels/level_data.h"

namespace vexlor {
namespace {

/// An angle in the form that the view derivation rounds it to.
struct ArcCosine {
    int thousandths;
    int sign;

    double radians() const { return sign * std::acos(thousandths / 1000.0); }
};

/// The finger and the view, from one frame until the next key's.
struct DragKey {
    int frame;
    FingerPoint finger;
    ArcCosine x, y, z;

    Angles view() const { return {std::numbers::pi / 2 + x.radians(), y.radians(), z.radians()}; }
};

// Taken from a live drag. Replaying the finger gives views close to these, but not the same.
// clang-format off
constexpr auto kDrag = std::to_array<DragKey>({
    { 0, {-166.4, 147.2}, { 342, -1}, { 924, +1}, {1000, -1}},
    { 4, {-166.4, 139.2}, { 255, -1}, { 924, +1}, { 999, -1}},
    { 5, {  -168, 113.6}, { -16, -1}, { 927, +1}, { 990, -1}},
    { 6, {  -168,    96}, {-199, -1}, { 938, +1}, { 979, -1}},
    { 7, {  -168,  68.8}, {-460, -1}, { 959, +1}, { 957, -1}},
    { 8, {  -168,  36.8}, {-710, -1}, { 983, +1}, { 933, -1}},
    { 9, {-166.4,  12.8}, {-846, -1}, { 997, +1}, { 922, -1}},
    {10, {-166.4,  -9.6}, {-937, -1}, {1000, -1}, { 919, -1}},
    {11, {-166.4, -17.6}, {-960, -1}, { 999, -1}, { 920, -1}},
    {12, {-166.4, -20.8}, {-968, -1}, { 999, -1}, { 921, -1}},
    {16, {-166.4,   -16}, {-956, -1}, { 999, -1}, { 920, -1}},
    {17, {-166.4,   4.8}, {-883, -1}, { 999, +1}, { 920, -1}},
    {18, {-166.4,  19.2}, {-813, -1}, { 995, +1}, { 924, -1}},
    {19, {-166.4,    32}, {-737, -1}, { 989, +1}, { 930, -1}},
    {20, {-166.4,  43.2}, {-662, -1}, { 982, +1}, { 936, -1}},
    {21, {  -168,  68.8}, {-461, -1}, { 958, +1}, { 955, -1}},
    {22, {  -168,    88}, {-281, -1}, { 943, +1}, { 971, -1}},
    {23, {  -168, 107.2}, { -83, -1}, { 929, +1}, { 986, -1}},
    {24, {  -168, 131.2}, { 176, -1}, { 918, +1}, { 998, -1}},
    {25, {  -168, 142.4}, { 300, -1}, { 916, +1}, {1000, +1}},
    {26, {-169.6, 158.4}, { 452, -1}, { 910, +1}, { 999, +1}},
    {31, {-158.4, 158.4}, { 448, -1}, { 951, +1}, { 999, +1}},
    {32, {-140.8, 158.4}, { 441, -1}, { 990, +1}, { 999, +1}},
    {33, {  -112, 158.4}, { 430, -1}, { 989, -1}, { 999, +1}},
    {34, { -89.6, 158.4}, { 421, -1}, { 931, -1}, { 999, +1}},
    {35, { -57.6, 158.4}, { 399, -1}, { 770, -1}, { 998, +1}},
    {36, { -30.4, 158.4}, { 378, -1}, { 571, -1}, { 997, +1}},
    {37, {  -1.6, 158.4}, { 305, -1}, { 316, -1}, { 989, +1}},
    {38, {  17.6, 158.4}, {  97, -1}, { 134, -1}, { 937, +1}},
    {39, {  28.8, 158.4}, {-738, -1}, {  49, -1}, { 286, +1}},
    {40, {  38.4, 158.4}, {-823, +1}, {  94, -1}, {-869, +1}},
    {41, {  38.4, 156.8}, {-893, +1}, { 103, -1}, {-794, +1}},
    {42, {  20.8, 156.8}, {-134, -1}, { 113, -1}, { 831, +1}},
    {43, {  -3.2, 156.8}, { 269, -1}, { 333, -1}, { 982, +1}},
    {44, { -22.4, 156.8}, { 336, -1}, { 505, -1}, { 992, +1}},
    {45, { -41.6, 156.8}, { 368, -1}, { 659, -1}, { 995, +1}},
    {46, {   -56, 155.2}, { 368, -1}, { 761, -1}, { 995, +1}},
    {47, { -78.4, 155.2}, { 389, -1}, { 886, -1}, { 996, +1}},
    {48, {   -96, 155.2}, { 406, -1}, { 953, -1}, { 997, +1}},
    {49, {-115.2, 155.2}, { 419, -1}, { 993, -1}, { 997, +1}},
    {50, {-131.2, 155.2}, { 430, -1}, { 999, +1}, { 997, +1}},
    {51, {  -144, 155.2}, { 439, -1}, { 985, +1}, { 997, +1}},
    {52, {  -152, 155.2}, { 445, -1}, { 969, +1}, { 997, +1}},
    {53, {-164.8, 155.2}, { 453, -1}, { 929, +1}, { 997, +1}},
    {55, {  -168, 155.2}, { 455, -1}, { 917, +1}, { 997, +1}},
    {56, {-172.8, 155.2}, { 458, -1}, { 897, +1}, { 997, +1}},
    {57, {-174.4, 155.2}, { 464, -1}, { 890, +1}, { 996, +1}},
});
// clang-format on

constexpr int kFingerLifts = 57; ///< The view's last step is taken without the finger.
constexpr int kSlideBegins = 151;
constexpr int kTargetFrames = 180; ///< One more than are ever shown.

const DragKey& dragAt(int frame) {
    return *std::prev(std::ranges::upper_bound(kDrag, frame, {}, &DragKey::frame));
}

/// The target picture, which turns with the puzzle and at the end slides down beside it.
Figure targetFrame(const LevelData& level, int frame) {
    constexpr Point kInset{-50, 0, 0}; // From its place on the play screen, so that it fits the panel.
    const Point offset{static_cast<double>(level.Eltolas_X), static_cast<double>(level.Eltolas_Y), 0};
    const bool lagging = frame == 56 || frame == 57; // On purpose: the drag ends with it one frame behind.
    const Rotation view(dragAt(lagging ? frame - 1 : frame).view());
    const double drop = std::min(20 * (frame - kSlideBegins + 1), 160);

    Figure target;
    for (const Element& element : level.LevM) target.push_back(projected(element, view, level.NagyitasM));
    // On purpose, the first face is always stacked as if it lay at the origin.
    target[kAnchor][kBottom].centre = {0, 0, 1000};

    const auto place = [&](Point& p) {
        p = kInset + (offset + p);
        if (frame >= kSlideBegins) p = {roundTo(p.xp, 1), roundTo(p.yp, 1) + drop, p.zp};
    };
    for (Element& element : target) {
        for (Face& face : element) {
            if (face.shown()) {
                forEachPoint(face, place);
            } else {
                face.corners.fill({kInset});
                face.centre = kInset;
            }
        }
    }
    return target;
}

Polyline equalsBar(double y) {
    return {{.xp = 140, .yp = y}, {.xp = 190, .yp = y, .sz = colour::kGreen, .at = 1, .v = 4}};
}

} // namespace

HelpData Help001() {
    const LevelData level = Level010();
    Recorder film(level.Lev);

    // A drag on the background turns the view.
    for (int frame = 0; frame <= kFingerLifts; ++frame) {
        const DragKey& key = dragAt(frame);
        if (frame < kFingerLifts) film.finger(frame, {key.finger});
        film.setView(key.view());
        film.record(film.picture());
    }

    // Two rolls bring yellow to yellow.
    film.finger(69, straightTrack({-10, -55}, {-10, 50}, 22));
    film.restUntil(81);
    film.roll({.element = 1, .pivot = {-10, -10, -10}, .axis = Axis::X, .steps = kHalfTurn});

    film.finger(112, straightTrack({-10, 45}, {45, -10}, 12));
    film.restUntil(123);
    film.roll({.element = 1, .pivot = {10, 10, -10}, .axis = Axis::Y, .steps = -kHalfTurn});
    film.restUntil(179);

    // The target comes down, and an equals sign stands between the two until the last frame but one.
    HelpData data = film.finish(124);
    for (int frame = 0; frame < kTargetFrames; ++frame) data.Hm.push_back(targetFrame(level, frame));
    data.V.resize(163, {Polyline{}});
    data.V.resize(178, {equalsBar(10), equalsBar(-10)});
    return data;
}

} // namespace vexlor
