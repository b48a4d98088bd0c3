/*
 * Cuts a level code into its fixed places and reads them as decimal numbers. A place beyond the
 * end of the code comes out empty, and an empty field reads as 0.
 */
#include "catalogue/figure/level_code.h"

#include <algorithm>

namespace vexlor {
namespace {

/// Up to `length` characters from `first` on; a code may end anywhere.
std::string_view field(std::string_view code, std::size_t first, std::size_t length) {
    // `substr` throws when it starts beyond the end, hence the clamp.
    return code.substr(std::min(first, code.size()), length);
}

int number(std::string_view digits) {
    int value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return value;
}

} // namespace

StepLimits stepLimits(std::string_view code) {
    return {number(field(code, 0, 3)), number(field(code, 3, 3)), number(field(code, 6, 3))};
}

int levelHelpDigit(std::string_view code) {
    return number(field(code, 9, 1));
}

std::string menuHelpDigits(std::string_view code) {
    return std::string(field(code, 10, 10));
}

std::vector<int> menuHelpAnimations(std::string_view digits) {
    std::vector<int> animations;
    // Starts at 1 to pass over the marker: "123" gives animations 2 and 3.
    for (const char digit : field(digits, 1, 9)) {
        if (digit >= '1' && digit <= '8') animations.push_back(digit - '0');
    }
    return animations;
}

} // namespace vexlor
