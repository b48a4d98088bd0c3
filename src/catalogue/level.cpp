/*
 * Fills a `Level` by calling the function that stands at its number in the play order. Each
 * construction calls that function anew and moves the result into its own members, so levels share
 * no figures through this code. The array's length is also the highest valid number.
 */
#include "catalogue/level.h"

#include <array>
#include <utility>

#include "levels/level_data.h"

namespace vexlor {
namespace {

/// The levels in play order.
constexpr std::array SzinTek{
    Level010, Level020, Level022, Level023, Level025, // 1 to 5
    Level026, Level027, Level030, Level032, Level033, // 6 to 10
    Level034, Level035, Level037, Level040, Level050, // 11 to 15
    Level060, Level065, Level080, Level085, Level090, // 16 to 20
    Level100, Level102, Level105, Level110, Level120, // 21 to 25
    Level140, Level145, Level150, Level160, Level170, // 26 to 30
    Level180, Level183, Level185, Level190, Level195, // 31 to 35
    Level220, Level225, Level230, Level240, Level250, // 36 to 40
    Level255, Level256, Level258, Level300, Level310, // 41 to 45
};

} // namespace

Level::Level(int n) {
    // Leaves the defaults in place: empty figures, scales that are not numbers, no `K`, and `Sell`
    // false.
    if (n < 1 || n > levelCount()) return;

    LevelData data = SzinTek[n - 1]();
    L = std::move(data.Lev);
    M = std::move(data.LevM);
    X = data.Eltolas_X;
    Y = data.Eltolas_Y;
    N = data.Nagyitas;
    Nm = data.NagyitasM;
    H = data.Help;
    E = data.Elemszam;
    K = std::move(data.Kod);
    Sell = true;
}

int levelCount() {
    return std::ssize(SzinTek);
}

} // namespace vexlor
