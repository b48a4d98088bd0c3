#pragma once

#include <optional>
#include <vector>

#include "engine/rules/pick.h"

namespace vexlor::test {

/// One move of a known solution, in model coordinates.
struct Drag {
    Point face; ///< The middle of the pressed face.
    Point edge; ///< The middle of the edge that is dragged across.
    int quarterTurns = 0;
};

/// The drags that solve a level, from data/solutions.txt.
std::vector<Drag> solutionOf(int level);

/// The edge that a drag crosses, if a movable element shows such a face.
std::optional<EdgeId> findEdge(const Figure& figure, const Drag& drag);

} // namespace vexlor::test
