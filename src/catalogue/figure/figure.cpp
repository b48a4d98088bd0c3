#include "catalogue/figure/figure.h"

namespace vexlor {
namespace {

/// For a face in slot s and its sibling in slot t, the sibling's corner that ends their shared edge; 0 where
/// they share none. The slots turn with the group, so this holds in every orientation.
constexpr std::array<std::array<int, kSlots>, kSlots> kSharedEdge{{
    {0, 3, 3, 3, 3, 0},
    {1, 0, 4, 0, 2, 3},
    {2, 2, 0, 4, 0, 2},
    {3, 0, 2, 0, 4, 1},
    {4, 4, 0, 2, 0, 4},
    {0, 1, 1, 1, 1, 0},
}};

} // namespace

void weld(Element& element, int face) {
    element[face].at = 0;
    for (Corner& corner : element[face].corners) corner.sz = 0;

    const int slot = face % kSlots;
    for (int sibling = 0; sibling < kSlots; ++sibling) {
        if (const int end = kSharedEdge[slot][sibling]) element[face - slot + sibling].corners[end].sz = 0;
    }
}

} // namespace vexlor
