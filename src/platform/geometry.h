#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

/// A point or a size; y grows downward.
struct Vec {
    double x = 0;
    double y = 0;

    constexpr Vec operator+(Vec v) const { return {x + v.x, y + v.y}; }
    constexpr Vec operator-(Vec v) const { return {x - v.x, y - v.y}; }
    constexpr Vec operator*(double k) const { return {x * k, y * k}; }
    constexpr Vec operator/(double k) const { return {x / k, y / k}; }
    constexpr bool operator==(const Vec&) const = default;
};

constexpr double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

constexpr double cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}

inline double length(Vec v) {
    return std::sqrt(dot(v, v));
}

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// An upright rectangle. The default holds no point at all.
struct Rect {
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    Vec min{kInfinity, kInfinity};
    Vec max{-kInfinity, -kInfinity};

    constexpr bool empty() const { return min.x > max.x; }
    constexpr Vec size() const { return empty() ? Vec{} : max - min; }
    constexpr Vec centre() const { return (min + max) / 2; }
    constexpr bool contains(Vec p) const {
        return min.x <= p.x && p.x < max.x && min.y <= p.y && p.y < max.y;
    }

    /// Grows until it holds everything within `margin` of `p`.
    constexpr void include(Vec p, double margin = 0) {
        min = {std::min(min.x, p.x - margin), std::min(min.y, p.y - margin)};
        max = {std::max(max.x, p.x + margin), std::max(max.y, p.y + margin)};
    }
};

/// Places an object in its parent: scaled, then rotated clockwise, then moved.
struct Transform {
    Vec position;
    Vec scale{1, 1};
    double rotation = 0; ///< In degrees.

    Vec toParent(Vec p) const { return rotated({p.x * scale.x, p.y * scale.y}, rotation) + position; }

    Vec fromParent(Vec p) const {
        const Vec scaled = rotated(p - position, -rotation);
        return {scaled.x / scale.x, scaled.y / scale.y};
    }

private:
    static Vec rotated(Vec p, double degrees) {
        const double sin = std::sin(degrees * kRadiansPerDegree);
        const double cos = std::cos(degrees * kRadiansPerDegree);
        return {p.x * cos - p.y * sin, p.x * sin + p.y * cos};
    }
};

} // namespace platform
