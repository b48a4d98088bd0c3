#pragma once

#include <cmath>

#include "platform/geometry.h"

namespace vexlor {

using platform::Rect;
using platform::Vec;

/// The logical canvas that everything is laid out on: 800 units wide, and as high as the screen makes it.
struct Canvas {
    /// Its proportions on a screen: the screen's own, or 16:9 where those would be too low for the layout.
    static Vec aspectOn(Vec screen) {
        return Szelesseg * screen.y < kLeastHeight * screen.x ? Vec{16, 9} : screen;
    }

    explicit Canvas(Vec screen)
        : MagassagModisito(extraHeight(aspectOn(screen))),
          MagassagModisitoSzorzo((kBaseHeight + MagassagModisito) / kBaseHeight),
          Magassag(std::trunc(kBaseHeight + MagassagModisito)),
          taroloYpoz(Magassag / 2) {}

    Rect area() const { return {{0, 0}, {Szelesseg, Magassag}}; }
    Vec centre() const { return {taroloXpoz, taroloYpoz}; }
    /// A height or vertical offset of the base layout, stretched to this canvas.
    double stretched(double y) const { return y * MagassagModisitoSzorzo; }
    /// The point (dx, dy) of the base layout away from the centre.
    Vec offCentre(double dx, double dy) const { return centre() + Vec{dx, stretched(dy)}; }

    static constexpr double kBaseHeight = 480;          ///< The height that the layout was designed for.
    static constexpr double kLeastHeight = 420;         ///< The least that it fits into.
    static constexpr double Szelesseg = 800;            ///< Width.
    static constexpr double taroloXpoz = Szelesseg / 2; ///< x of the centre.
    double MagassagModisito;                            ///< Height beyond the base height.
    double MagassagModisitoSzorzo;                      ///< Height as a multiple of the base height.
    double Magassag;                                    ///< Height, in whole units.
    double taroloYpoz;                                  ///< y of the centre.

private:
    static double extraHeight(Vec aspect) {
        return (Szelesseg * aspect.y - kBaseHeight * aspect.x) / aspect.x;
    }
};

} // namespace vexlor
