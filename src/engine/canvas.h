#pragma once

#include "platform/geometry.h"

namespace vexlor {

using platform::Rect;
using platform::Vec;

/// The logical canvas that everything is laid out on: 800 units wide, with the aspect of the whole screen.
struct Canvas {
    explicit Canvas(Vec screen)
        : MagassagModisito((Szelesseg * screen.y - kBaseHeight * screen.x) / screen.x),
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
    static constexpr double Szelesseg = 800;            ///< Width.
    static constexpr double taroloXpoz = Szelesseg / 2; ///< x of the centre.
    double MagassagModisito;                            ///< Height beyond the base height.
    double MagassagModisitoSzorzo;                      ///< Height as a multiple of the base height.
    double Magassag;                                    ///< Height, in whole units.
    double taroloYpoz;                                  ///< y of the centre.
};

} // namespace vexlor
