/*
 * Holds the title, creator and version texts shown to the player.
 */
#pragma once

namespace vexlor {

inline constexpr const char* kTitle = "Vexlor";
inline constexpr const char* Creator = "Delvoran";
inline constexpr const char* Version = "9.0.7";

} // namespace vexlor
