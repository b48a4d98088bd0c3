#pragma once

/// How a level shows its target.
namespace vexlor {

inline constexpr int kNoPicture = -1;
inline constexpr int kBlackOutlines = 0;
inline constexpr int kRedAnchor = 1; ///< Black outlines, but the anchor's are red.

} // namespace vexlor
