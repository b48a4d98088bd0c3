/*
 * Passes progress through the scrambler to and from the store, with a refused write kept in memory
 * and preferred on reading.
 */
#include "engine/saved_progress.h"

#include <string>

#include "engine/rules/scrambler.h"

namespace vexlor {

std::optional<Progress> SavedProgress::readProgress() const {
    if (unsaved_) return unsaved_;
    const std::optional<std::string> text = store_.read(kProgressEntry);
    if (!text) return std::nullopt;
    return Progress(ProgressScrambler::decodeProgress(*text));
}

bool SavedProgress::writeProgress(const Progress& progress) {
    const bool saved =
        store_.write(kProgressEntry, ProgressScrambler::encodeProgress(progress.digits(), random_()));
    // A successful write must drop an earlier refused copy, or readProgress would go on returning
    // that older one.
    unsaved_ = saved ? std::nullopt : std::optional(progress);
    return saved;
}

void SavedProgress::wipe() {
    store_.clear();
    unsaved_.reset();
}

} // namespace vexlor
