#pragma once

#include <memory>
#include <vector>

#include "help/help_data.h"
#include "shell/sounds.h"
#include "shell/widgets.h"

namespace vexlor {

/// The help screen, which plays a list of animations round and round.
class HelpScreen {
public:
    HelpScreen(const Canvas& canvas, Widgets& widgets, Sounds& sounds);

    /// Numbers that name no animation are passed over.
    void build(platform::Container& overlay, const std::vector<int>& animations, const Action& ok);
    /// Draws one frame of the animation and moves on.
    void HelpForgatasa();

private:
    void drawFigure(const Figure& figure, const char* prefix);
    void drawLines(const std::vector<Polyline>& lines);
    void playSound(int choice);

    const Canvas& canvas_;
    Widgets& widgets_;
    Sounds& sounds_;
    std::shared_ptr<platform::Container> scene_; ///< The current frame, about the canvas centre.
    std::shared_ptr<platform::Shape> Ujj;        ///< The finger.
    std::vector<HelpData> HelpObjArray;          ///< The animations to play.
    std::size_t SzintMenuHelpKorSz = 0;          ///< Which of them is playing.
    std::size_t HelpframeSzamlalo = 0;           ///< Its next frame.
};

} // namespace vexlor
