#pragma once

#include <string>

#include "catalogue/figure/figure.h"

namespace vexlor {

/// A figure as a nested list literal, one line for each face, for level designers to take out of the game.
std::string figureLiteral(const Figure& figure);

} // namespace vexlor
