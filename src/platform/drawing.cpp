/*
 * Collects paths as marks in painting order and works out their extent and whether they cover a
 * point. Curves are split into straight pieces as they are built, so these tests deal with lines
 * alone.
 */
#include "platform/drawing.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Counts the edges crossed by a ray to the right of the point; an odd count is inside. For a
// square from 0 to 10 and the point {5, 5}, only the edge at x = 10 counts.
bool encloses(const Path& path, Vec point) {
    bool inside = false;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec a = path[i];
        const Vec b = path[(i + 1) % path.size()];
        // Skips level edges, which would divide by zero below. An end exactly at the point's
        // height counts as one side, so a ray through a corner does not count a crossing twice.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside;
}

bool passesWithin(const Path& path, Vec point, double distance) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec line = path[i] - path[i - 1];
        const Vec offset = point - path[i - 1];
        // Clamping keeps the nearest point on the segment, which gives round ends. A segment of no
        // length is measured from its start.
        const double along = line == Vec{} ? 0 : std::clamp(dot(offset, line) / dot(line, line), 0.0, 1.0);
        if (length(offset - line * along) <= distance) return true;
    }
    return false;
}

} // namespace

void curveTo(Path& path, Vec control, Vec end) {
    constexpr int kPieces = 24;
    // The path must already have a point, which serves as the curve's start and is not added
    // again.
    const Vec start = path.back();
    for (int piece = 1; piece <= kPieces; ++piece) {
        const double t = static_cast<double>(piece) / kPieces;
        path.push_back(start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t));
    }
}

Path outline(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}, rect.min};
}

Drawing& Drawing::fill(Path path, const Paint& paint) {
    marks_.push_back({std::move(path), {0, paint}, Kind::Fill});
    return *this;
}

Drawing& Drawing::tile(Path path, const Paint& paint) {
    marks_.push_back({std::move(path), {0, paint}, Kind::Tile});
    return *this;
}

Drawing& Drawing::stroke(Path path, const Pen& pen) {
    marks_.push_back({std::move(path), pen, Kind::Stroke});
    return *this;
}

Drawing& Drawing::line(Vec from, Vec to, const Pen& pen) {
    if (!marks_.empty()) {
        Mark& last = marks_.back();
        if (last.kind == Kind::Stroke && last.pen == pen && !last.path.empty() && last.path.back() == from) {
            last.path.push_back(to);
            return *this;
        }
    }
    return stroke({from, to}, pen);
}

Rect Drawing::bounds() const {
    Rect bounds;
    for (const Mark& mark : marks_) {
        // Half the pen's width lies on each side of the path, so a width of 4 adds 2 all round.
        // Fills have a width of 0.
        for (const Vec point : mark.path) bounds.include(point, mark.pen.width / 2);
    }
    return bounds;
}

bool Drawing::covers(Vec point) const {
    return std::ranges::any_of(marks_, [&](const Mark& mark) {
        return mark.kind != Kind::Stroke ? encloses(mark.path, point)
                                         : passesWithin(mark.path, point, mark.pen.width / 2);
    });
}

} // namespace platform
