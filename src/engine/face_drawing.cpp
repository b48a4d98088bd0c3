#include "engine/face_drawing.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vexlor {
namespace {

using platform::Drawing;
using platform::Path;
using platform::Pen;
using platform::Rgb;
using platform::Vec;

constexpr double Attetszo = 0.7;              ///< The alpha of every face's fill.
constexpr double SzinJelekVonalVastagsag = 4; ///< The width of a colour mark's strokes.

/// A mark follows this path over the corners of the face shrunk to half its size: round the four sides, along
/// one diagonal, back over a side, along the other diagonal.
constexpr std::array kMarkPath{0, 1, 2, 3, 0, 2, 3, 1};

struct ColourMark {
    Rgb face;
    std::array<bool, kMarkPath.size() - 1> strokes;
    Rgb colour;
    double alpha;
};

/// The colour marks, which tell the colours apart by shape too. A colour without a row has none.
constexpr std::array<ColourMark, 9> SzinJelekhez{{
    {colour::kBlue, {0, 0, 0, 0, 0, 0, 0}, 0x3C72B8, 1},
    {colour::kGrey, {0, 0, 0, 0, 1, 0, 1}, 0x717171, 1},
    {colour::kRed, {1, 1, 1, 1, 1, 0, 1}, 0xF8252A, 1},
    {colour::kYellow, {1, 0, 1, 0, 0, 0, 0}, 0xFFD501, 1},
    {colour::kGreen, {0, 0, 0, 0, 1, 0, 0}, 0x77BA01, 1},
    {colour::kMaroon, {1, 1, 1, 1, 0, 0, 0}, 0x771F25, 1},
    {colour::kOrange, {1, 0, 1, 0, 1, 0, 1}, 0xEE8101, 1},
    {0x09A6E2, {1, 1, 1, 1, 1, 0, 0}, 0x09A6E2, 1}, // Cyan, which no level uses.
    {colour::kPurple, {1, 0, 1, 0, 1, 0, 0}, 0x41295B, 1},
}};

void drawColourMark(Drawing& drawing, const Path& corners, Rgb faceColour) {
    const auto* const mark = std::ranges::find(SzinJelekhez, faceColour, &ColourMark::face);
    if (mark == SzinJelekhez.end()) return;

    const auto inner = [&](int k) { return corners[k] + (corners[(k + 2) % kEdges] - corners[k]) / 4; };
    const Pen pen{SzinJelekVonalVastagsag, {mark->colour, mark->alpha}};
    for (std::size_t k = 0; k < mark->strokes.size(); ++k) {
        if (mark->strokes[k]) drawing.line(inner(kMarkPath[k]), inner(kMarkPath[k + 1]), pen);
    }
}

/// The depth order: whether `a` is farther away than `b`.
bool tombRendez(const DepthEntry& a, const DepthEntry& b) {
    return a.key < b.key;
}

} // namespace

EdgeStyle puzzleEdges(int element) {
    return {Pen{0.5, {colour::kGrey}}, Pen{4, {element == kAnchor ? colour::kRed : colour::kBlack}}};
}

EdgeStyle targetEdges(bool red) {
    return {std::nullopt, Pen{2, {red ? colour::kRed : colour::kBlack}}};
}

Drawing drawFace(const Face& flat, const EdgeStyle& edges) {
    Path corners(flat.corners.size());
    std::ranges::transform(flat.corners, corners.begin(), [](const Corner& c) { return Vec{c.xp, c.yp}; });

    Drawing drawing;
    drawing.tile(corners, {flat.sz, Attetszo});
    for (int end = 1; end <= kEdges; ++end) {
        const std::optional<Pen> pen = flat.corners[end].sz != 0 ? edges.outline : edges.seam;
        if (pen) drawing.line(corners[end - 1], corners[end], *pen);
    }
    drawColourMark(drawing, corners, flat.sz);
    return drawing;
}

void golyokMozgatasa(platform::Container& container, DepthList list) {
    // Stable, or faces of equal depth would flicker.
    std::ranges::stable_sort(list, tombRendez);
    for (DepthEntry& entry : list) container.add(std::move(entry.object));
}

} // namespace vexlor
