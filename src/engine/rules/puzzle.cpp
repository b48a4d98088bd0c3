/*
 * Runs one attempt: startMove sets up a turn, advanceTurn carries it on until it stops, and
 * finishMove settles the figure and tests it. Until finishMove has run, no new move is accepted.
 */
#include "engine/rules/puzzle.h"

#include <utility>

#include "engine/rules/contacts.h"
#include "engine/rules/hinge.h"
#include "engine/rules/solution.h"

namespace vexlor {

Puzzle::Puzzle(Level level) : sZint(std::move(level)), tar3DPontok(sZint.L) {
    hideContacts(tar3DPontok);
}

bool Puzzle::startMove(const EdgeId& picked) {
    if (!acceptsMoves() || picked.elemSzam == kAnchor) return false;
    const Roll roll = TengelyEsIranyHatarozo(tar3DPontok, picked);
    const std::optional<EdgeId> hinge = TengelyKereses(tar3DPontok, sZint.E, picked, roll);
    if (!hinge) return false;

    Forgatasvege.emplace(tar3DPontok, *hinge, roll);
    ++StepCounter;
    return true;
}

bool Puzzle::advanceTurn() {
    if (!turning()) return false;
    Forgatasvege->Forgat(tar3DPontok, sZint.L);
    return true;
}

std::optional<MoveEnd> Puzzle::finishMove() {
    if (!Forgatasvege || turning()) return std::nullopt;
    const int joins = elrejt(tar3DPontok, sZint.L, Forgatasvege->element());
    // Each join leaves one element fewer, and the next hinge search is given this count.
    sZint.E -= joins;
    Megoldas_ellenorzes();
    Forgatasvege.reset();
    return MoveEnd{.joined = joins > 0, .solved = Tilt};
}

void Puzzle::Megoldas_ellenorzes() {
    // After 4 steps, an unsolved level is rated as for 5. If the fifth solves it, that rating
    // simply stands.
    Tilt = matchesTarget(tar3DPontok, sZint.M);
    // Unsolved, the rating is the best that the next move could still earn.
    if (!Tilt) Pont = limits().rating(StepCounter + 1);
}

} // namespace vexlor
