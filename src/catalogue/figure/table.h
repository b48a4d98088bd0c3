#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "catalogue/figure/figure.h"

/// Figures as they are written down. A start figure is a table with one row per cube group; its target says
/// where each movable element ends:
///
///     Figure start = expand({
///         {0, {0,   0, 0}, kUnturned,  "..Y..."},
///         {1, {0, -20, 0}, "-y +z -x", "....Y."},
///     });
///     Figure target = assemble(start, {{1, {20, 0, 0}}});
///
/// Corners, centre points, drawn flags and edge flags all follow from that. Whatever departs from the rules
/// is edited afterwards, with the routines at the end of this file.
namespace vexlor {

/// The faces of a cube group, named after where they point while it is unturned.
enum Slot { kBottom, kBack, kRight, kFront, kLeft, kTop };

/// One of the 24 ways a cube group can be turned, written as the directions in which its bottom, back and
/// right slots point. A mirror image does not compile.
struct Orientation {
    Point bottom, back, right;

    consteval Orientation(const char* text)
        : bottom(direction(text)), back(direction(text + 3)), right(direction(text + 6)) {
        for (const Axis x : kAxes) {
            const Axis y = next(x), z = next(y);
            if (right[x] != bottom[y] * back[z] - bottom[z] * back[y]) throw std::logic_error("no rotation");
        }
    }

    /// Where an offset from the centre of an unturned group points in this orientation.
    constexpr Point turn(const Point& p) const { return right * p.xp + bottom * p.yp + back * p.zp; }

private:
    static consteval Point direction(const char* text) {
        Point unit;
        unit[kAxes.at(text[1] - 'x')] = text[0] == '-' ? -1 : 1;
        return unit;
    }
};

inline constexpr Orientation kUnturned = "+y +z +x";

/// The colours of a cube group, one character per slot. Any other character does not compile.
///
///     . blue    Y yellow   G green   O orange       M maroon
///     # grey    P purple   R red     L light blue   K black
struct Colours {
    std::array<std::uint32_t, kSlots> ofSlot{};

    consteval Colours(const char* text) {
        using namespace colour;
        constexpr std::string_view kLetters = ".YGOM#PRLK";
        constexpr std::array kValues{kBlue, kYellow, kGreen, kOrange,    kMaroon,
                                     kGrey, kPurple, kRed,   kLightBlue, kBlack};
        for (int slot = 0; slot < kSlots; ++slot) ofSlot[slot] = kValues.at(kLetters.find(text[slot]));
    }
};

/// A row of a table.
struct CubeGroup {
    int element;
    Point centre;
    Orientation orientation;
    Colours colours;
};

/// Which edges between two cube groups of one element are seams; all other edges are outlines.
enum class Seams {
    Flat,   ///< Those where the surface runs on in one plane.
    Joints, ///< Those in concave corners too, as a glue join leaves them.
};

/// Builds the face records of a table, each element's groups in the order of their rows. Grey faces are
/// recessed. Faces inside an element are hidden; those that touch another element are not.
Figure expand(std::initializer_list<CubeGroup> rows, Seams seams = Seams::Flat);

/// Whether an element of a target stands by itself, or is part of the one placed before it.
enum Bond { kLoose, kGlued };

/// Where a movable element ends, told by its first cube group; the others follow rigidly.
struct Placement {
    int element;
    Point centre;
    Orientation orientation = kUnturned;
    Bond bond = kLoose;
};

/// What becomes of the drawn flags and edge flags in a target.
enum class Look {
    Pieces,  ///< Faces that touch are hidden; each element keeps its outline.
    OneBody, ///< Faces that touch are hidden; no line runs where elements meet in one plane.
    Welded,  ///< As if all elements were glued together.
    AsStart, ///< Nothing changes.
    Blank,   ///< Every face is hidden.
};

/// The anchor of `start`, followed by its movable elements in the order and the places given.
Figure assemble(const Figure& start, std::initializer_list<Placement> placements, Look look = Look::Pieces);

// Departures from the rules.

using GroupFaces = std::array<Face, kSlots>;

Face& faceAt(Figure& figure, int element, int group, Slot slot);

/// Sets a face's four edge flags from digits such as "1011".
void setEdges(Face& face, std::string_view flags);

/// An unturned cube group of any size, all hidden, with the given centre points: an obstacle.
GroupFaces hiddenBox(const Point& least, const Point& greatest, Colours colours,
                     const std::array<Point, kSlots>& centres);

/// Makes `faces` the anchor's cube group number `group`; the later ones move up.
void insertIntoAnchor(Figure& figure, int group, const GroupFaces& faces);

} // namespace vexlor
