#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vexlor {

/// Model space: x to the right, y downward, z away from the viewer.
enum class Axis { X, Y, Z };
inline constexpr std::array kAxes{Axis::X, Axis::Y, Axis::Z};

/// The axis that follows in the right-handed cycle x, y, z.
constexpr Axis next(Axis axis) {
    return static_cast<Axis>((static_cast<int>(axis) + 1) % 3);
}

struct Point {
    double xp = 0; ///< x coordinate
    double yp = 0; ///< y coordinate
    double zp = 0; ///< z coordinate

    constexpr double& operator[](Axis axis) { return axis == Axis::X ? xp : axis == Axis::Y ? yp : zp; }
    constexpr double operator[](Axis axis) const { return axis == Axis::X ? xp : axis == Axis::Y ? yp : zp; }

    constexpr Point operator+(const Point& p) const { return {xp + p.xp, yp + p.yp, zp + p.zp}; }
    constexpr Point operator-(const Point& p) const { return {xp - p.xp, yp - p.yp, zp - p.zp}; }
    constexpr Point operator*(double k) const { return {xp * k, yp * k, zp * k}; }
    constexpr bool operator==(const Point&) const = default;
};

/// A point of a face's outline. Corners compare by position alone.
struct Corner : Point {
    int sz = 0; ///< Flag of the edge that ends here: 0 is a seam, anything else an outline.
};

/// Face colours, as 0xRRGGBB.
namespace colour {
inline constexpr std::uint32_t kBlue = 0x3C72B8;
inline constexpr std::uint32_t kYellow = 0xFFD501;
inline constexpr std::uint32_t kGreen = 0x77BA01;
inline constexpr std::uint32_t kOrange = 0xEE8101;
inline constexpr std::uint32_t kPurple = 0x61497B; ///< Glue: two such faces that meet join their elements.
inline constexpr std::uint32_t kGrey = 0x919191;   ///< Recessed: nothing comes to rest on it.
inline constexpr std::uint32_t kRed = 0xE8151A;
inline constexpr std::uint32_t kMaroon = 0x973F45;
inline constexpr std::uint32_t kLightBlue = 0x21C5FF;
inline constexpr std::uint32_t kBlack = 0x000000;
} // namespace colour

struct Face {
    /// The closed outline, counter-clockwise from outside; edge k runs from corner k to corner k + 1.
    std::array<Corner, 5> corners;
    /// Identifies the face wherever faces are compared. Stored, since it is not always the corners' mean.
    Point centre;
    std::uint32_t sz = 0; ///< Fill colour.
    int at = 0;           ///< Drawn flag: 0 is hidden, anything else shown.

    constexpr bool shown() const { return at != 0; }
};

/// Hands the corners and the centre of a face to `visit`.
void forEachPoint(Face& face, const auto& visit) {
    for (Point& corner : face.corners) visit(corner);
    visit(face.centre);
}

inline constexpr int kEdges = 4;        ///< Edges of a face.
inline constexpr int kSlots = 6;        ///< Faces of a cube group: bottom, back, right, front, left, top.
inline constexpr double kCubeEdge = 20; ///< In model units.
inline constexpr double kRecess = 5;    ///< How far inside its cube a grey face has its centre point.
inline constexpr std::array<int, kSlots> kOppositeSlot{5, 3, 4, 1, 2, 0};

/// A rigid piece. Each run of six faces is one cube group, whose slot order travels with it.
using Element = std::vector<Face>;
/// Element 0 is the anchor, which never moves.
using Figure = std::vector<Element>;
inline constexpr int kAnchor = 0;

/// The six faces of the cube group that `face` belongs to.
inline std::span<const Face, kSlots> groupOf(const Element& element, int face) {
    return std::span(element).subspan(face - face % kSlots).first<kSlots>();
}

/// Turns every edge that a face shares with the rest of its cube group into a seam, on both sides, and
/// hides the face: what is left of it once it lies inside its element.
void weld(Element& element, int face);

} // namespace vexlor
