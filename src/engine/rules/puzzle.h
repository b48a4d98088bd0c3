#pragma once

#include <optional>
#include <string_view>

#include "catalogue/figure/level_code.h"
#include "catalogue/level.h"
#include "engine/rules/turn.h"

namespace vexlor {

/// What the end of a move brought.
struct MoveEnd {
    bool joined; ///< Glue joined some elements, so the faces have new numbers.
    bool solved;
};

/// One attempt at a level: the working figure, the move in progress and the score.
class Puzzle {
public:
    /// The level must exist.
    explicit Puzzle(Level level);

    /// Starts to roll an element toward the picked edge. Returns false, having changed nothing, if it cannot.
    bool startMove(const EdgeId& picked);
    /// Ends a move whose turn is over: contacts, glue joins and the solution test.
    std::optional<MoveEnd> finishMove();
    /// Moves a running turn one frame on. Returns whether there was one.
    bool advanceTurn();

    const Level& level() const { return sZint; }
    std::string_view code() const { return sZint.K ? *sZint.K : std::string_view(); }
    StepLimits limits() const { return stepLimits(code()); }
    const Figure& figure() const { return tar3DPontok; }
    int steps() const { return StepCounter; }
    int rating() const { return Pont; }
    bool solved() const { return Tilt; }
    bool turning() const { return Forgatasvege && Forgatasvege->running(); }
    bool acceptsMoves() const { return !Tilt && !Forgatasvege; }

private:
    /// The solution test, with its effect on the rating.
    void Megoldas_ellenorzes();

    Level sZint;                      ///< The level; joins rewrite its start figure and element count.
    Figure tar3DPontok;               ///< The working figure.
    std::optional<Turn> Forgatasvege; ///< The move in progress, until its end has been processed.
    int StepCounter = 0;              ///< Moves started, bounce-backs included.
    int Pont = 3;                     ///< The rating.
    bool Tilt = false;                ///< Solved, and so locked.
};

} // namespace vexlor
