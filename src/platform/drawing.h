#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace platform {

using Rgb = std::uint32_t; ///< 0xRRGGBB

struct Paint {
    Rgb colour = 0;
    double alpha = 1;

    bool operator==(const Paint&) const = default;
};

/// Shows nothing, but an area filled with it still takes the pointer.
inline constexpr Paint kInvisible{0, 0};

/// Lines have round caps and joins.
struct Pen {
    double width = 0; ///< 0 is a hairline: one pixel at any scale.
    Paint paint;

    bool operator==(const Pen&) const = default;
};

/// Points joined by straight lines.
using Path = std::vector<Vec>;

/// Continues a path with a quadratic curve.
void curveTo(Path& path, Vec control, Vec end);

/// The closed outline of a rectangle.
Path outline(const Rect& rect);

/// Filled and stroked paths, later ones over earlier ones.
class Drawing {
public:
    enum class Kind { Fill, Tile, Stroke };

    struct Mark {
        Path path;
        Pen pen; ///< A fill uses only its paint.
        Kind kind;
    };

    /// Fills by the even-odd rule.
    Drawing& fill(Path path, const Paint& paint);
    /// A fill with hard edges, for an area whose rim lies under a line or against another tile. Tiles meet
    /// without a hairline gap, and paint in less than half the time.
    Drawing& tile(Path path, const Paint& paint);
    Drawing& stroke(Path path, const Pen& pen);
    /// A filled area with a line round it.
    Drawing& shape(const Path& path, const Paint& paint, const Pen& pen) {
        return fill(path, paint).stroke(path, pen);
    }
    /// One line. It extends the last stroke where that ends at `from` with the same pen, which paints faster.
    Drawing& line(Vec from, Vec to, const Pen& pen);

    const std::vector<Mark>& marks() const { return marks_; }
    Rect bounds() const;
    bool covers(Vec point) const;

private:
    std::vector<Mark> marks_;
};

} // namespace platform
