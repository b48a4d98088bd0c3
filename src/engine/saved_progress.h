#pragma once

#include <optional>
#include <string_view>

#include "engine/rules/progress.h"
#include "platform/platform.h"
#include "platform/store.h"

namespace vexlor {

inline constexpr std::string_view kProgressEntry = "Kod";

/// The player's progress, scrambled, in the store.
class SavedProgress {
public:
    SavedProgress(const platform::Store& store, platform::Random& random) : store_(store), random_(random) {}

    /// Nothing if there is no entry at all.
    std::optional<Progress> readProgress() const;
    /// The same, but empty if there is no entry.
    Progress current() const { return readProgress().value_or(Progress()); }
    /// Returns whether the store took it.
    bool writeProgress(const Progress& progress);
    /// Clears the whole store, not only the progress.
    void wipe();

private:
    const platform::Store& store_;
    platform::Random& random_;
    std::optional<Progress> unsaved_; ///< What the store refused. It stands in for the rest of the run.
};

} // namespace vexlor
