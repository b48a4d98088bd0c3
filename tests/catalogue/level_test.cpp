/*
 * Checks the level data itself by walking through the catalogue and testing the geometry of the
 * start figure L and the target figure M. The helpers cut elements into groups of kSlots faces,
 * tell cubes from obstacles, and compare positions by box centres and face centres. Comparisons
 * are exact, without a tolerance, so the coordinates have to be values that the arithmetic here
 * reproduces exactly.
 */
#include "catalogue/level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/figure/level_code.h"
#include "catalogue/figure/table.h"

namespace vexlor {
namespace {

using Group = std::span<const Face, kSlots>;

// The groups are views into the elements, which must outlive them. An element's face count has to
// be a multiple of kSlots.
std::vector<Group> groupsOf(std::span<const Element> elements) {
    std::vector<Group> groups;
    for (const Element& element : elements) {
        for (int face = 0; face < std::ssize(element); face += kSlots)
            groups.push_back(groupOf(element, face));
    }
    return groups;
}

// The first corners of the bottom and front faces lie diagonally opposite in the box, so their
// mean is its centre: {-20, 10, -20} and {0, -10, -40} give {-10, 0, -30}.
Point boxCentre(Group group) {
    return (group[kBottom].corners[0] + group[kFront].corners[0]) * 0.5;
}

bool onGrid(const Point& p, double pitch) {
    return std::ranges::all_of(kAxes, [&](Axis axis) { return std::fmod(p[axis], pitch) == 0; });
}

/// Blockers and walls: no face of theirs can touch anything.
bool isObstacle(Group group) {
    // One face centre with all three coordinates on the grid is enough to make the group a cube.
    return std::ranges::none_of(group, [](const Face& face) { return onGrid(face.centre, kRecess); });
}

std::vector<Group> cubesOf(std::span<const Element> elements) {
    std::vector<Group> cubes = groupsOf(elements);
    std::erase_if(cubes, isObstacle);
    return cubes;
}

// Elements meet where a face of one has the same centre as a face of the other, so contact along
// an edge does not count. With `glueOnly` both faces must be purple as well.
bool meet(const Element& a, const Element& b, bool glueOnly = false) {
    const auto touches = [&](const Face& f, const Face& g) {
        return f.centre == g.centre && (!glueOnly || (f.sz == colour::kPurple && g.sz == colour::kPurple));
    };
    return std::ranges::find_first_of(a, b, touches) != a.end();
}

// Spreads from the anchor to whatever meets an element already reached. A round that adds nothing
// means the rest is out of reach, so as many rounds as there are elements suffice. An empty figure
// counts as unconnected.
bool connected(const Figure& figure) {
    std::set<std::size_t> reached{kAnchor};
    for (std::size_t round = 0; round < figure.size(); ++round) {
        for (std::size_t e = 0; e < figure.size(); ++e) {
            if (std::ranges::any_of(reached, [&](auto r) { return meet(figure[r], figure[e]); }))
                reached.insert(e);
        }
    }
    return reached.size() == figure.size();
}

/// What no rigid motion changes of a cube group: its colours, and how far each point lies from the corners of
/// the `reference` group. These span space, so the distances fix every point up to a mirror image.
std::vector<double> shape(Group group, Group reference) {
    std::vector<double> values;
    const auto measure = [&](const Point& point) {
        for (const Face& face : reference) {
            const Point d = point - face.corners[0];
            values.push_back(d.xp * d.xp + d.yp * d.yp + d.zp * d.zp);
        }
    };
    for (const Face& face : group) {
        // Values are listed slot by slot, so two shapes are equal only if the colours also sit in
        // the same slots.
        values.push_back(face.sz);
        std::ranges::for_each(face.corners, measure);
        measure(face.centre);
    }
    return values;
}

/// Whether `groups` holds the cube groups of `element`, in a run, as one rigid body.
bool holds(const std::vector<Group>& groups, const Element& element) {
    const std::vector<Group> wanted = groupsOf({&element, 1});
    // Written as a sum because the sizes are unsigned: subtracting would wrap round when the
    // element has more groups than the figure.
    for (std::size_t first = 0; first + wanted.size() <= groups.size(); ++first) {
        // Both sides are measured from the first group of their own run, which ties the later
        // cubes to the first one and not just each cube to itself.
        const auto same = [&](Group a, Group b) { return shape(a, wanted[0]) == shape(b, groups[first]); };
        if (std::ranges::equal(wanted, std::span(groups).subspan(first, wanted.size()), same)) return true;
    }
    return false;
}

void expectCubesOnOneLattice(const Figure& figure, const Point& latticePoint) {
    const std::vector<Group> cubes = cubesOf(figure);
    for (const Group cube : cubes) {
        EXPECT_TRUE(onGrid(boxCentre(cube) - latticePoint, kCubeEdge));
        // A cube finds itself in the count, hence 1 and not 0.
        EXPECT_EQ(std::ranges::count(cubes, boxCentre(cube), boxCentre), 1) << "two cubes in one place";
    }
}

void expectOnlyInnerFacesHidden(const Element& element) {
    const std::vector<Group> cubes = cubesOf({&element, 1});
    for (const Group cube : cubes) {
        for (const Face& face : cube) {
            // Opposite corners add up to twice the middle of the face, so this mirrors the cube's
            // centre through the face. For a cube at {60, 10, 0}, corners {70, 0, -10} and {50,
            // 20, -10} give {60, 10, -20}, the place next door. The face's own `centre` would not
            // do, since a recess shifts it.
            const Point beyond = face.corners[0] + face.corners[2] - boxCentre(cube);
            EXPECT_EQ(face.at, std::ranges::count(cubes, beyond, boxCentre) == 0 ? 1 : 0);
        }
    }
}

TEST(Levels, ObeyTheRulesOfStartAndTargetFigures) {
    for (int n = 1; n <= levelCount(); ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const Level level(n);
        const Figure &start = level.L, &target = level.M;

        // Taken from the start's anchor and used for the target too, so both figures must share
        // one lattice.
        const Point latticePoint = boxCentre(groupOf(start[kAnchor], 0));
        EXPECT_TRUE(onGrid(latticePoint, kCubeEdge / 2));
        expectCubesOnOneLattice(start, latticePoint);
        expectCubesOnOneLattice(target, latticePoint);

        std::ranges::for_each(start, expectOnlyInnerFacesHidden);
        EXPECT_EQ(connected(start), n != 17) << "in level 17 one cube hangs by its edges";
        EXPECT_EQ(level.E, n == 25 ? 3 : std::ssize(start));

        const auto unmoved = [](const Face& a, const Face& b) {
            return a.corners == b.corners && a.centre == b.centre && a.sz == b.sz;
        };
        // Reaching the end of the start's anchor means that all its faces recur, in order, at the
        // front of the target's. The target's anchor may go on with the groups of glued elements.
        // The drawn flags are not compared.
        EXPECT_EQ(std::ranges::mismatch(start[kAnchor], target[kAnchor], unmoved).in1, start[kAnchor].end());
        // Gluing merges elements, so their number may drop, but no cube or obstacle may be lost or
        // added.
        EXPECT_EQ(groupsOf(target).size(), groupsOf(start).size());
        EXPECT_TRUE(connected(target));

        // The anchor is left out because it may contain obstacles; the movable elements may not.
        for (std::size_t e = 1; e < start.size(); ++e) {
            SCOPED_TRACE("element " + std::to_string(e));
            EXPECT_TRUE(std::ranges::none_of(groupsOf({&start[e], 1}), isObstacle));
            EXPECT_TRUE(holds(groupsOf(target), start[e]));
            // No two elements may start out with purple against purple.
            for (std::size_t other = 0; other < e; ++other) EXPECT_FALSE(meet(start[other], start[e], true));
        }
    }
}

TEST(Levels, HaveWellFormedCodes) {
    for (int n = 1; n <= levelCount(); ++n) {
        const std::string code = Level(n).K.value_or("");
        SCOPED_TRACE(code);
        const auto [tight, middle, loose] = stepLimits(code);
        // Level 45, for example, has the code 031062124013: limits 31, 62 and 124, no level help,
        // and menu help 3.
        EXPECT_TRUE(tight > 0 && middle == 2 * tight && loose == 4 * tight);

        const std::vector<int> menuHelp = menuHelpAnimations(menuHelpDigits(code));
        EXPECT_FALSE(menuHelp.empty());
        EXPECT_TRUE(levelHelpDigit(code) == 0 || std::ranges::count(menuHelp, levelHelpDigit(code)) == 1);
    }
}

TEST(Levels, ObstaclesSpanTheirBoxesInBothFigures) {
    const struct {
        int level, group;
        Point bottomCorner, frontCorner;
        int shownFaces;
    } cases[]{
        {7, 2, {-20, 10, -20}, {0, -10, -40}, 0},    {23, 4, {-40, 10, 20}, {-20, -10, 0}, 0},
        {38, 1, {-50, 30, 50}, {-10, -30, 10}, 0},   {38, 3, {10, 30, -10}, {50, -30, -50}, 0},
        {44, 2, {-30, 21, 30}, {10, -10, 10}, 0},    {44, 5, {-45, 25, 5}, {-10, -25, -5}, 3},
        {44, 12, {-41, 10, -10}, {41, -10, -41}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", group " << c.group);
        const Level level(c.level);
        for (const Figure* figure : {&level.L, &level.M}) {
            // The table counts groups, while groupOf wants the index of a group's first face.
            const Group group = groupOf((*figure)[kAnchor], c.group * kSlots);
            EXPECT_TRUE(isObstacle(group));
            EXPECT_EQ(Point(group[kBottom].corners[0]), c.bottomCorner);
            EXPECT_EQ(Point(group[kFront].corners[0]), c.frontCorner);
            EXPECT_EQ(std::ranges::count_if(group, &Face::shown), c.shownFaces);
        }
    }
}

TEST(Catalogue, HoldsLevelsOneToFortyFiveAndNoOthers) {
    EXPECT_EQ(levelCount(), 45);
    EXPECT_EQ(Level(1).K, "001002004111");
    EXPECT_EQ(Level(45).K, "031062124013");
    for (const int n : {std::numeric_limits<int>::min(), -1, 0, 46}) {
        const Level level(n);
        // An unknown number is no error: it gives a level without a code and with an empty start
        // figure.
        EXPECT_FALSE(level.K || level.Sell || !level.L.empty()) << n;
    }
}

TEST(Catalogue, HandsOnEveryValueOfALevel) {
    const Level level(26);
    EXPECT_EQ(std::tuple(level.X, level.Y, level.N, level.Nm, level.H, level.E, level.Sell),
              std::tuple(290, -140, 2.5, 0.9, 1, 5, true));
    // Element 2 lies elsewhere in the target, so mixing up the two figures would show.
    EXPECT_EQ(boxCentre(groupOf(level.L[2], 0)), (Point{60, 10, 0}));
    EXPECT_EQ(boxCentre(groupOf(level.M[2], 0)), (Point{-60, -10, 0}));
}

} // namespace
} // namespace vexlor
