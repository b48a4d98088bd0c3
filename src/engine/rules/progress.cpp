/*
 * Converts the player's results between a digit string and a list with one entry per level, level
 * 1 first. The string has one leading character, skipped on reading, then four digits per level:
 * the rating and a three-digit step count. Reading stops at the first malformed record and keeps
 * those before it.
 */
#include "engine/rules/progress.h"

#include <algorithm>
#include <array>

#include "catalogue/figure/level_code.h"
#include "catalogue/level.h"

namespace vexlor {
namespace {

constexpr std::size_t kResultDigits = 4;

bool isRating(char digit) {
    return digit >= '0' && digit <= '3';
}

std::optional<LevelResult> parseResult(std::string_view digits) {
    if (digits.size() < kResultDigits || !isRating(digits[0])) return std::nullopt;
    int steps = 0;
    for (const char digit : digits.substr(1, kResultDigits - 1)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        steps = steps * 10 + (digit - '0');
    }
    // No solve takes zero steps, so such a record counts as malformed.
    if (steps == 0) return std::nullopt;
    return LevelResult{digits[0] - '0', steps};
}

} // namespace

Progress::Progress(std::string_view digits) {
    for (std::size_t at = 1; at < digits.size() && count() < levelCount(); at += kResultDigits) {
        const std::optional<LevelResult> result = parseResult(digits.substr(at));
        if (!result) break;
        results_.push_back(*result);
    }
}

// The old format kept no step counts, so each level gets one that earns the same rating.
Progress Progress::fromLegacy(std::string_view digits) {
    Progress progress;
    for (int level = 1; level < std::ssize(digits) && level <= levelCount() && isRating(digits[level]);
         ++level) {
        const StepLimits limits = stepLimits(Level(level).K.value());
        // Indexed by rating, from 0 to 3; isRating in the loop condition keeps the index in range.
        const std::array steps{limits.loose + 10, limits.loose, limits.middle, limits.tight};
        const int rating = digits[level] - '0';
        progress.results_.push_back({rating, steps[rating]});
    }
    return progress;
}

Progress Progress::unlocked() {
    Progress progress;
    progress.results_.resize(levelCount());
    return progress;
}

ProgressDigits Progress::digits() const {
    ProgressDigits digits = "1";
    for (const auto& [rating, steps] : results_) {
        // The added 10000 preserves leading zeros: rating 2 in 15 steps gives 12015, and dropping
        // the first digit leaves 2015.
        digits += std::to_string(10000 + rating * 1000 + steps).substr(1);
    }
    return digits;
}

std::optional<LevelResult> Progress::result(int level) const {
    if (level < 1 || level > count()) return std::nullopt;
    return results_[level - 1];
}

void Progress::record(int level, const LevelResult& solve) {
    // Levels skipped over get default entries. Levels count from 1, so a smaller number must not
    // be passed.
    if (level > count()) results_.resize(level);
    // On equal steps the earlier result stays.
    if (LevelResult& best = results_[level - 1]; solve.steps < best.steps) best = solve;
}

} // namespace vexlor
