#include "levels/level_data.h"

namespace vexlor {

/// The L fills the gaps in the anchor, so that all eight maroon faces meet inside the block.
LevelData Level110() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -140, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kNoPicture, .Elemszam = 2, .Kod = "014028056011"};
    level.Lev = expand({
        {0, {-20, -10,  0}, kUnturned,  "M.M..."},
        {0, { 20, -10,  0}, kUnturned,  "....M."},
        {0, { 20,  10,  0}, kUnturned,  "....M."},
        {1, { 20,  10, 20}, "+y -z -x", "..M..."},
        {1, { 40,  10, 20}, "+y -z -x", ".....M"},
        {1, { 20, -10, 20}, "+y -z -x", "..M.M."},
    }, Seams::Joints);
    level.LevM = assemble(level.Lev, {
        {1, {0, 10, 0}},
    }, Look::AsStart);
    faceAt(level.LevM, 0, 0, kBottom).at = 0; // Makes no difference without a picture.
    return level;
}

} // namespace vexlor
