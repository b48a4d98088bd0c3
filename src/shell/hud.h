#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/rules/progress.h"
#include "engine/rules/puzzle.h"
#include "engine/view.h"
#include "shell/rating_cube.h"
#include "shell/widgets.h"

namespace vexlor {

/// The texts, buttons, zoom bar and rating cube around the puzzle.
class Hud {
public:
    struct Actions {
        Action menu;
        Action levels;
        platform::Handler reset;
        Action resetView;
    };

    Hud(platform::Container& board, const Canvas& canvas, Widgets& widgets, View& view,
        const Actions& actions);

    void showLevel(int level, const StepLimits& limits, const std::optional<LevelResult>& best);
    void showScore(const Puzzle& puzzle);

    /// Gives RESET its normal look, which a finger does not do by leaving.
    void ResetEgerkif() { widgets_.restore(*ResetText); }
    /// The same for RPV.
    void rpvEgerkif() { widgets_.restore(*rpvText); }

private:
    void addZoomBar(platform::Container& board, const Canvas& canvas, View& view);
    void addRating(platform::Container& board, const Canvas& canvas);

    Widgets& widgets_;
    Text Szintszoveg;     ///< The level number.
    Text StepCounterText; ///< The step count.
    Text Limit1Text;      ///< The middle limit.
    Text Limit2Text;      ///< The loose limit.
    Text Limit3Text;      ///< The tight limit.
    Text ResetText;       ///< The restart button.
    Text rpvText;         ///< The button that resets the point of view.
    std::string BestStep; ///< What follows the step count: the level's best, if it has one.
    RatingCube cube_;
    std::shared_ptr<platform::Shape> cubeShape_;
};

} // namespace vexlor
