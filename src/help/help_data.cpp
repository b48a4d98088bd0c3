/*
 * Picks a script by its position, so the table's order is the numbering: number 3 calls entry 2,
 * Help003.
 */
#include "help/help_data.h"

#include <array>

#include "help/scripts.h"

namespace vexlor {

HelpData helpAnimation(int number) {
    constexpr std::array kScripts{Help001, Help002, Help003, Help004, Help005, Help006, Help007, Help008};
    return number >= 1 && number <= std::ssize(kScripts) ? kScripts[number - 1]() : HelpData{};
}

} // namespace vexlor
