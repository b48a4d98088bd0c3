#include "engine/rules/contacts.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vexlor {
namespace {

/// Hides the contacts of `element` up to the first between two glue faces, and returns the element met there.
std::optional<int> hideUntilGlue(Figure& figure, int element) {
    for (Face& own : figure[element]) {
        for (int other = 0; other < std::ssize(figure); ++other) {
            if (other == element) continue;
            for (Face& face : figure[other]) {
                if (!inContact(own, face)) continue;
                own.at = face.at = 0;
                if (own.sz == colour::kPurple && face.sz == colour::kPurple) return other;
            }
        }
    }
    return std::nullopt;
}

/// Appends element `high` to element `low` and welds away the faces that end up inside.
void join(Figure& figure, Figure& designed, int low, int high) {
    for (int e = 0; e < std::ssize(figure); ++e) {
        for (int f = 0; f < std::ssize(figure[e]); ++f) figure[e][f].at = e == high ? 1 : designed[e][f].at;
    }
    figure[low].insert(figure[low].end(), figure[high].begin(), figure[high].end());
    figure.erase(figure.begin() + high);

    Element& joined = figure[low];
    for (int a = 0; a < std::ssize(joined); ++a) {
        for (int b = a - a % kSlots + kSlots; b < std::ssize(joined); ++b) {
            if (!inContact(joined[a], joined[b])) continue;
            weld(joined, a);
            weld(joined, b);
        }
    }
    designed = figure;
}

} // namespace

bool inContact(const Face& a, const Face& b) {
    const Point gap = a.centre - b.centre;
    if ((gap.xp != 0) + (gap.yp != 0) + (gap.zp != 0) > 1) return false;
    const double distance = std::abs(gap.xp + gap.yp + gap.zp);
    return distance == 0 || distance == kRecess || distance == 2 * kRecess;
}

void hideContacts(Figure& figure) {
    for (auto element = figure.begin(); element != figure.end(); ++element) {
        for (Face& own : *element) {
            for (auto other = element + 1; other != figure.end(); ++other) {
                for (Face& face : *other) {
                    if (inContact(own, face)) own.at = face.at = 0;
                }
            }
        }
    }
}

void felfed(Figure& figure, const Figure& designed, int element) {
    for (int own = 0; own < std::ssize(figure[element]); ++own) {
        if (!designed[element][own].shown()) continue;
        // A face is in contact with itself, so this shows it too.
        for (int e = 0; e < std::ssize(figure); ++e) {
            for (int f = 0; f < std::ssize(figure[e]); ++f) {
                if (designed[e][f].shown() && inContact(figure[element][own], figure[e][f]))
                    figure[e][f].at = 1;
            }
        }
    }
}

int elrejt(Figure& figure, Figure& designed, int element) {
    int joins = 0;
    // On purpose, a join into the anchor ends the chain, even if more glue touches the anchor now.
    while (element != kAnchor) {
        const std::optional<int> other = hideUntilGlue(figure, element);
        if (!other) break;
        join(figure, designed, std::min(element, *other), std::max(element, *other));
        element = std::min(element, *other);
        ++joins;
    }
    if (element == kAnchor || joins > 0) hideContacts(figure);
    return joins;
}

} // namespace vexlor
