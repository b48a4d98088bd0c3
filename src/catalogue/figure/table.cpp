/*
 * Turns tables of cube groups into face records, and start figures into targets. Both ways place
 * the faces first, then find those that touch by comparing the middles of their squares, and last
 * settle which faces are drawn and which edges are lines. Positions are compared exactly, without
 * a tolerance, so coordinates have to come out identical on both sides of a contact. Hidden faces
 * stay in their element, which keeps each run of six slots whole.
 */
#include "catalogue/figure/table.h"

#include <algorithm>
#include <span>
#include <vector>

namespace vexlor {
namespace {

constexpr double kHalfEdge = kCubeEdge / 2;

/// The corners of each slot of an unturned cube group, in half edges from its centre.
constexpr std::array<std::array<Point, kEdges>, kSlots> kTemplate{{
    {{{-1, +1, +1}, {+1, +1, +1}, {+1, +1, -1}, {-1, +1, -1}}},
    {{{-1, -1, +1}, {+1, -1, +1}, {+1, +1, +1}, {-1, +1, +1}}},
    {{{+1, -1, +1}, {+1, -1, -1}, {+1, +1, -1}, {+1, +1, +1}}},
    {{{+1, -1, -1}, {-1, -1, -1}, {-1, +1, -1}, {+1, +1, -1}}},
    {{{-1, -1, -1}, {-1, -1, +1}, {-1, +1, +1}, {-1, +1, -1}}},
    {{{-1, -1, -1}, {+1, -1, -1}, {+1, -1, +1}, {-1, -1, +1}}},
}};

/// Elements that are looked at as one solid.
using Body = std::span<Element>;

double dot(const Point& a, const Point& b) {
    return a.xp * b.xp + a.yp * b.yp + a.zp * b.zp;
}

Point midpoint(const Point& a, const Point& b) {
    return (a + b) * 0.5;
}

/// The middle of a face's square, recessed or not.
Point middle(const Face& face) {
    // Corners 0 and 2 lie diagonally opposite. The stored `centre` would not do for finding
    // contacts, since that of a grey face is shifted inward.
    return midpoint(face.corners[0], face.corners[2]);
}

/// A face outlined all round, with the template's corners wherever `place` puts them.
Face outlinedFace(int slot, const auto& place) {
    Face face;
    // The fifth corner repeats the first to close the outline. No edge ends at corner 0, so its
    // flag stays 0 while the other four get 1.
    for (int k = 0; k <= kEdges; ++k) face.corners[k] = {place(kTemplate[slot][k % kEdges]), k > 0};
    return face;
}

Face cubeFace(const CubeGroup& row, int slot) {
    Face face =
        outlinedFace(slot, [&](const Point& p) { return row.centre + row.orientation.turn(p * kHalfEdge); });
    face.sz = row.colours.ofSlot[slot];
    face.at = 1;
    face.centre = middle(face);
    // Moves the centre by 5 / 10 of the way inward: for a cube around the origin, the bottom
    // face's centre goes from (0, 10, 0) to (0, 5, 0).
    if (face.sz == colour::kGrey)
        face.centre = face.centre + (row.centre - face.centre) * (kRecess / kHalfEdge);
    return face;
}

// Measures each point along the first group's own right, bottom and back directions, then lays
// those distances out in the new orientation. The directions come from the faces, so the start
// orientation need not be known. If the first group is unturned at (0, -20, 0) and goes unturned
// to (20, 0, 0), the point (10, -10, 10) has the offset (10, 10, 10) and lands on (30, 10, 10).
Element moved(Element element, const Placement& to) {
    const Point from = midpoint(middle(element[kBottom]), middle(element[kTop]));
    const auto outward = [&](Slot slot) { return (middle(element[slot]) - from) * (1 / kHalfEdge); };
    const Point right = outward(kRight), bottom = outward(kBottom), back = outward(kBack);

    const auto carry = [&](Point& point) {
        const Point p = point - from;
        point = to.centre + to.orientation.turn({dot(p, right), dot(p, bottom), dot(p, back)});
    };
    for (Face& face : element) forEachPoint(face, carry);
    return element;
}

std::vector<Face*> shownFaces(Body body) {
    std::vector<Face*> faces;
    for (Element& element : body) {
        for (Face& face : element) {
            if (face.shown()) faces.push_back(&face);
        }
    }
    return faces;
}

// Unlike `weld`, leaves the edge flags alone, so the neighbouring faces keep their lines.
void hide(Element& element, int face) {
    element[face].at = 0;
}

/// Hands every shown face that lies against another one to `close`: `hide` or `weld`.
void closeContacts(Body body, void (*close)(Element&, int)) {
    // Collected before anything is closed: otherwise hiding the first face of a pair would leave
    // the second without a partner. A face finds itself in the list too, so contact means a count
    // above 1.
    std::vector<Point> middles;
    for (const Face* face : shownFaces(body)) middles.push_back(middle(*face));

    for (Element& element : body) {
        for (int face = 0; face < std::ssize(element); ++face) {
            if (element[face].shown() && std::ranges::count(middles, middle(element[face])) > 1)
                close(element, face);
        }
    }
}

/// Whether `other` carries `face` on in one plane across an edge. Running that edge backwards tells it from
/// a face in the same place that looks the opposite way.
bool continues(const Face& face, int edge, const Face& other) {
    const Point &from = face.corners[edge], &to = face.corners[edge + 1];
    const auto backwards = [&](const Point& a, const Point& b) { return a == to && b == from; };
    // Mirrors the middle of `face` across the edge. With the middle at (0, 0) and an edge from
    // (10, -10) to (10, 10), the neighbour in the plane has its middle at (20, 0).
    return middle(other) == from + to - middle(face) &&
           std::ranges::adjacent_find(other.corners, backwards) != other.corners.end();
}

/// Flags the edges of the shown faces anew: seams where the surface is flat, outlines elsewhere.
void traceOutline(Body body) {
    const std::vector<Face*> faces = shownFaces(body);
    for (Face* face : faces) {
        for (int edge = 0; edge < kEdges; ++edge) {
            const auto beside = [&](const Face* other) { return continues(*face, edge, *other); };
            face->corners[edge + 1].sz = std::ranges::none_of(faces, beside);
        }
    }
}

} // namespace

Figure expand(std::initializer_list<CubeGroup> rows, Seams seams) {
    Figure figure;
    for (const CubeGroup& row : rows) {
        // Rows may name their elements in any order; a number that no row uses below the highest
        // one leaves an empty element.
        if (row.element >= std::ssize(figure)) figure.resize(row.element + 1);
        for (int slot = 0; slot < kSlots; ++slot) figure[row.element].push_back(cubeFace(row, slot));
    }
    for (Element& element : figure) {
        // Each element is closed by itself, so contacts between elements stay shown. Tracing comes
        // second because it must see only the faces that are left, and it replaces the seams that
        // `weld` made in concave corners.
        closeContacts({&element, 1}, weld);
        if (seams == Seams::Flat) traceOutline({&element, 1});
    }
    return figure;
}

Figure assemble(const Figure& start, std::initializer_list<Placement> placements, Look look) {
    Figure target{start[kAnchor]};
    for (const Placement& placement : placements) {
        const Element element = moved(start[placement.element], placement);
        // A glued piece joins the last element of the target, which is the anchor if nothing loose
        // came before it. It adds no element of its own, so later indices do not match those in
        // `start`.
        if (placement.bond == kGlued) {
            target.back().insert(target.back().end(), element.begin(), element.end());
            closeContacts({&target.back(), 1}, weld);
        } else {
            target.push_back(element);
        }
    }

    switch (look) {
    case Look::Pieces: closeContacts(target, hide); break;
    case Look::OneBody:
        closeContacts(target, hide);
        traceOutline(target);
        break;
    case Look::Welded: closeContacts(target, weld); break;
    case Look::AsStart: break;
    case Look::Blank:
        for (Face* face : shownFaces(target)) face->at = 0;
        break;
    }
    return target;
}

Face& faceAt(Figure& figure, int element, int group, Slot slot) {
    return figure[element][group * kSlots + slot];
}

// Digit k belongs to the edge that ends at corner k + 1, so "1011" makes edge 1 a seam. `flags`
// must have at least four characters.
void setEdges(Face& face, std::string_view flags) {
    for (int edge = 0; edge < kEdges; ++edge) face.corners[edge + 1].sz = flags[edge] - '0';
}

GroupFaces hiddenBox(const Point& least, const Point& greatest, Colours colours,
                     const std::array<Point, kSlots>& centres) {
    const auto stretch = [&](Point corner) {
        // Template coordinates are -1 or +1, so the sign picks the side: (-1, +1, -1) becomes the
        // least x, the greatest y and the least z.
        for (const Axis axis : kAxes) corner[axis] = corner[axis] < 0 ? least[axis] : greatest[axis];
        return corner;
    };
    GroupFaces faces;
    for (int slot = 0; slot < kSlots; ++slot) {
        faces[slot] = outlinedFace(slot, stretch);
        faces[slot].centre = centres[slot];
        faces[slot].sz = colours.ofSlot[slot];
    }
    return faces;
}

// `group` may equal the number of groups, which appends. References from `faceAt` into the anchor
// do not survive the insertion, and group numbers from `group` on rise by one.
void insertIntoAnchor(Figure& figure, int group, const GroupFaces& faces) {
    Element& anchor = figure[kAnchor];
    anchor.insert(anchor.begin() + std::ptrdiff_t{group} * kSlots, faces.begin(), faces.end());
}

} // namespace vexlor
