/*
 * Reads a level's recorded drags from a text file and finds the edge each one crosses on a figure.
 * The file stores points relative to the least corner of the level's element 1, so solutionOf adds
 * that corner back, and findEdge can then compare them with face and edge midpoints in model
 * coordinates.
 */
#include "support/solutions.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/level.h"

namespace vexlor::test {
namespace {

/// The file measures from here, so that it holds wherever a level puts its origin.
Point leastCorner(const Element& element) {
    Point least = element[0].corners[0];
    for (const Face& face : element) {
        for (const Point& corner : face.corners) {
            for (const Axis axis : kAxes) least[axis] = std::min(least[axis], corner[axis]);
        }
    }
    return least;
}

std::istream& operator>>(std::istream& in, Point& point) {
    return in >> point.xp >> point.yp >> point.zp;
}

} // namespace

std::vector<Drag> solutionOf(int level) {
    std::ifstream file(SOLUTIONS_FILE);
    std::string line;
    // Stops just past the matching header; if the file or level is absent, the input is used up
    // and the result is empty.
    while (std::getline(file, line) && line != "level " + std::to_string(level)) {
    }

    const Point origin = leastCorner(Level(level).L[1]);
    std::vector<Drag> drags;
    while (std::getline(file, line) && !line.starts_with("level")) {
        std::istringstream row(line);
        // Blank or incomplete rows fail to parse and are skipped.
        if (Drag drag; row >> drag.face >> drag.edge >> drag.quarterTurns) {
            drags.push_back({origin + drag.face, origin + drag.edge, drag.quarterTurns});
        }
    }
    return drags;
}

std::optional<EdgeId> findEdge(const Figure& figure, const Drag& drag) {
    // Element 0 is never searched.
    for (int e = 1; e < std::ssize(figure); ++e) {
        for (int f = 0; f < std::ssize(figure[e]); ++f) {
            const auto& corners = figure[e][f].corners;
            // Opposite corners average to the middle: (0,0,0) and (2,2,0) give (1,1,0). The
            // comparison is direct, with no tolerance added here.
            if (!figure[e][f].shown() || (corners[0] + corners[2]) * 0.5 != drag.face) continue;
            for (int k = 0; k < kEdges; ++k) {
                if ((corners[k] + corners[k + 1]) * 0.5 == drag.edge) return EdgeId{{e, f}, k};
            }
        }
    }
    return std::nullopt;
}

} // namespace vexlor::test
