#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A level code is a run of decimal digits with fixed places:
///
///     002    004     008    3           1       23
///     tight  middle  loose  level help  marker  menu help (one to nine digits)
namespace vexlor {

/// The most steps that a solve may take and still keep three, two or one face of the rating cube.
struct StepLimits {
    int tight = 0;
    int middle = 0;
    int loose = 0;

    /// The faces that a solve in `steps` keeps, 0 to 3.
    constexpr int rating(int steps) const { return (steps <= tight) + (steps <= middle) + (steps <= loose); }
};

StepLimits stepLimits(std::string_view code);

/// The help animation that introduces the level; 0 for none.
int levelHelpDigit(std::string_view code);

/// The marker and the menu-help digits after it.
std::string menuHelpDigits(std::string_view code);

/// The help animations that the result of `menuHelpDigits` names, in playing order.
std::vector<int> menuHelpAnimations(std::string_view digits);

} // namespace vexlor
