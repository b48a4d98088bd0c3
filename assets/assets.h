#pragma once

#include <span>

/// The files inside the program. `generate.cpp` writes their definitions at build time.
namespace vexlor::assets {

using File = std::span<const unsigned char>;

extern const File Vexlor_MyFont;       ///< The button font.
extern const File Vexlor_MyKFont;      ///< The label font.
extern const File Vexlor_Zene;         ///< The background music.
extern const File Vexlor_ZeneHiba;     ///< The error sound.
extern const File Vexlor_ZeneErkezes;  ///< The arrival sound.
extern const File Vexlor_ZeneMegoldva; ///< The solved sound.
extern const File Vexlor_PhotoImage;   ///< An image of the rating cube's colours; no screen shows it.

} // namespace vexlor::assets
