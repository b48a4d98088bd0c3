#pragma once

#include <string>

#include "catalogue/figure/picture_mode.h"
#include "catalogue/figure/table.h"

namespace vexlor {

/// Everything that makes one level.
struct LevelData {
    int Eltolas_X = 0;    ///< Offset of the target picture from x = 400, in canvas units.
    int Eltolas_Y = 0;    ///< Offset of the target picture from y = 240, whatever the canvas height.
    double Nagyitas = 0;  ///< Scale of the puzzle, in canvas units per model unit.
    double NagyitasM = 0; ///< Scale of the target picture.
    int Help = 0;         ///< Target-picture mode; nothing to do with the help animations.
    int Elemszam = 0;     ///< Element count, anchor included, that the connectivity test counts against.
    std::string Kod{};    ///< Level code.
    Figure Lev{};         ///< Start figure.
    Figure LevM{};        ///< Target figure.
};

/// Builds a level anew. The numbers are only names; the catalogue has the play order.
using LevelBuilder = LevelData();

LevelBuilder Level010, Level020, Level022, Level023, Level025, Level026, Level027, Level030, Level032;
LevelBuilder Level033, Level034, Level035, Level037, Level040, Level050, Level060, Level065, Level080;
LevelBuilder Level085, Level090, Level100, Level102, Level105, Level110, Level120, Level140, Level145;
LevelBuilder Level150, Level160, Level170, Level180, Level183, Level185, Level190, Level195, Level220;
LevelBuilder Level225, Level230, Level240, Level250, Level255, Level256, Level258, Level300, Level310;

} // namespace vexlor
