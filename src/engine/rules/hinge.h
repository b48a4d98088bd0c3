#pragma once

#include <optional>

#include "engine/rules/pick.h"

namespace vexlor {

/// Connectivity: whether the other elements stay attached to the anchor when `moving` is lifted away.
/// `total` is the element count that the level states.
bool osszefugges(const Figure& figure, int moving, int total);

/// The hinge search: the edge about which the picked element rolls, if it can roll at all. The picked edge
/// wins where it can serve; otherwise the edge that lies furthest toward it.
std::optional<EdgeId> TengelyKereses(const Figure& figure, int total, const EdgeId& picked, const Roll& roll);

} // namespace vexlor
