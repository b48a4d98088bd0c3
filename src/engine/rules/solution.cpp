#include "engine/rules/solution.h"

#include <algorithm>
#include <span>

namespace vexlor {
namespace {

// Slot by slot, on purpose: a cube that looks right but lies in another orientation does not match.
bool holds(const Figure& figure, std::span<const Face, kSlots> wanted) {
    const auto alike = [](const Face& a, const Face& b) { return a.centre == b.centre && a.sz == b.sz; };
    for (const Element& element : figure) {
        for (int first = 0; first < std::ssize(element); first += kSlots) {
            if (std::ranges::equal(groupOf(element, first), wanted, alike)) return true;
        }
    }
    return false;
}

} // namespace

bool matchesTarget(const Figure& figure, const Figure& target) {
    for (const Element& element : target) {
        for (int first = 0; first < std::ssize(element); first += kSlots) {
            if (!holds(figure, groupOf(element, first))) return false;
        }
    }
    return true;
}

} // namespace vexlor
