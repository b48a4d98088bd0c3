#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexlor {

/// The best solve of one level. The default marks a level that was reached without a result.
struct LevelResult {
    int rating = 0;
    int steps = 999;

    bool operator==(const LevelResult&) const = default;
};

/// "1", then four digits for each level in order: the rating and the step count.
using ProgressDigits = std::string;

/// The results of the first levels, without gaps.
class Progress {
public:
    Progress() = default;
    /// Keeps the whole, valid results up to the first damage, and no more than there are levels.
    explicit Progress(std::string_view digits);
    /// From the digits of the old format: a lead digit, then a bare rating for each level.
    static Progress fromLegacy(std::string_view digits);
    /// Every level reached, none with a result.
    static Progress unlocked();

    ProgressDigits digits() const;
    int count() const { return static_cast<int>(results_.size()); }
    std::optional<LevelResult> result(int level) const;

    /// Keeps a solve unless the level has one in as few steps. Levels skipped on the way count as reached.
    void record(int level, const LevelResult& solve);

private:
    std::vector<LevelResult> results_;
};

} // namespace vexlor
