#pragma once

#include <memory>

#include "engine/canvas.h"
#include "platform/stage.h"

namespace vexlor {

inline constexpr platform::Rgb kWhite = 0xFFFFFF;
inline constexpr platform::Rgb kCharcoal = 0x3B3B3B;

enum class Overlay { MainMenu, Quit, LevelSelect, Help, CompletePanel };

/// The base board, at most one overlay above it, and the fitting of both into the window.
class Layers {
public:
    Layers(platform::Stage& stage, const Canvas& canvas);

    platform::Container& board() const { return *alaplapMozi; }

    /// Replaces any open overlay by a new one, which holds only its background and is laid out in canvas
    /// units.
    platform::Container& open(Overlay overlay);
    void close();
    bool anyOpen() const { return kodMegmegad != nullptr; }
    bool isOpen(Overlay overlay) const { return anyOpen() && open_ == overlay; }

    /// Fits the canvas into the window's top left corner, keeping its aspect.
    void updateSize();

    platform::Signal<> opened;

private:
    platform::Stage& stage_;
    const Canvas& canvas_;
    std::shared_ptr<platform::Container> alaplapMozi; ///< The base board: the play screen.
    std::shared_ptr<platform::Container> kodMegmegad; ///< The open overlay, or null.
    Overlay open_{};
    double SzelessegTarolt; ///< The width of the last fit.
    double MagassagTarolt;  ///< The height of the last fit.
};

} // namespace vexlor
