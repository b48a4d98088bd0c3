/*
 * Works out at start-up where play goes on. Stored progress wins over the legacy entry, which is
 * decoded only when there is no other, and the legacy store is cleared once it is no longer
 * needed.
 */
#include "shell/campaign.h"

#include <algorithm>
#include <optional>
#include <string>

#include "catalogue/level.h"
#include "engine/rules/scrambler.h"

namespace vexlor {
namespace {

std::optional<Progress> progressAtStartUp(SavedProgress& saved, const platform::Store& legacy) {
    std::optional<Progress> progress = saved.readProgress();
    if (const std::optional<std::string> old = legacy.read(kProgressEntry)) {
        if (!progress) {
            // If the write below fails, this run still uses the decoded progress and the next
            // start can migrate again.
            progress = Progress::fromLegacy(ProgressScrambler::decodeLegacyProgress(*old));
            // Until the new copy is safe, the old one is the only one.
            if (!saved.writeProgress(*progress)) return progress;
        }
        legacy.clear();
    }
    return progress;
}

} // namespace

Campaign::Campaign(SavedProgress& saved, const platform::Store& legacy) {
    const std::optional<Progress> progress = progressAtStartUp(saved, legacy);
    Elsoinditas = !progress;
    MegoldottSzintekSzama = progress ? progress->count() : 0;
    // With nothing solved this is level 1, with 3 solved level 4; once all are solved it stays at
    // the last.
    Szint = std::min(MegoldottSzintekSzama + 1, levelCount());
}

} // namespace vexlor
