#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/rules/projection.h"
#include "platform/display.h"

/// How a face looks, for the puzzle, the target picture and the help alike.
namespace vexlor {

struct EdgeStyle {
    std::optional<platform::Pen> seam;
    platform::Pen outline;
};

/// For the puzzle and the help.
EdgeStyle puzzleEdges(int element);
/// For the target picture, which is smaller and shows no seams.
EdgeStyle targetEdges(bool red);

/// The translucent fill, the edges and the colour mark of a flattened face.
platform::Drawing drawFace(const Face& flat, const EdgeStyle& edges);

struct DepthEntry {
    double key; ///< Larger is nearer to the viewer.
    std::shared_ptr<platform::DisplayObject> object;
};
using DepthList = std::vector<DepthEntry>;

/// Restacks: puts the listed objects on top of `container`, the farthest lowest.
void golyokMozgatasa(platform::Container& container, DepthList list);

} // namespace vexlor
