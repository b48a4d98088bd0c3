#pragma once

#include <string>
#include <string_view>

#include "engine/rules/progress.h"

/// Turns progress digits into capital letters and back. It only discourages editing; it guards no secret.
namespace vexlor::ProgressScrambler {

/// The stored text for `digits`. `random`, in [0, 1), picks the salt letter that ends it.
std::string encodeProgress(const ProgressDigits& digits, double random);

/// The digits of a stored text, as far as they can be read.
ProgressDigits decodeProgress(std::string_view text);

/// The same for a text of the old store, which has letters of its own.
std::string decodeLegacyProgress(std::string_view text);

} // namespace vexlor::ProgressScrambler
