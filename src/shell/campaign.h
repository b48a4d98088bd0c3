#pragma once

#include "engine/saved_progress.h"

namespace vexlor {

/// Where the player stands among the levels in this run.
struct Campaign {
    /// Goes on after the last stored result. Progress found only in `legacy` is migrated first.
    Campaign(SavedProgress& saved, const platform::Store& legacy);

    /// Clears the launch flags: the player has chosen what to play, or has begun to play.
    void settle() { Elsoinditas = InditasUtaniPalya = false; }

    int Szint = 1;                 ///< The current level.
    int MegoldottSzintekSzama = 0; ///< The highest solved level.
    bool Elsoinditas = false;      ///< A first start: nothing was stored, so there is nothing to continue.
    bool InditasUtaniPalya = true; ///< The level is still the one loaded at start-up, without its help.
    Progress NLSKodmenteni;        ///< The progress as it was before the last solve.
};

} // namespace vexlor
