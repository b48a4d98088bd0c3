#include "engine/engine.h"

#include <optional>
#include <utility>

namespace vexlor {
namespace {

using platform::Container;
using platform::Event;
using platform::EventType;

constexpr double kShortestDrag = 4; ///< Anything less is the tremor of a resting hand.

} // namespace

Engine::Engine(Container& board, const Canvas& canvas, View& view, bool Mobil, EngineListener& listener)
    : view_(view),
      listener_(listener),
      Mobil(Mobil),
      picture_(board, canvas, [this](Container& clip, FaceId face) { equip(clip, face); }),
      target_(board) {}

void Engine::load(int level) {
    puzzle_ = Puzzle(Level(level));
    view_.reset();
    tarolMoziLetrehoz();
}

void Engine::tarolMoziLetrehoz() {
    picture_.rebuild(puzzle_.figure());
    target_.rebuild(puzzle_.level());
}

void Engine::runFrame() {
    const View::Redraws stale = view_.update();
    const bool rebuilt = finishMove();
    const bool turned = puzzle_.advanceTurn();
    if (turned) picture_.update(puzzle_.figure());

    if (stale.puzzle || rebuilt || turned) {
        picture_.feladvanyForgatasa(puzzle_.figure(), view_.orientation(),
                                    puzzle_.level().N * view_.puzzleZoom());
    }
    if (stale.target) target_.megoldasForgatasa(puzzle_.level(), view_.orientation(), view_.targetZoom());
}

/// Ends the move whose turn ended in the last frame. Returns whether the clips are new, and so still blank.
bool Engine::finishMove() {
    const std::optional<MoveEnd> end = puzzle_.finishMove();
    if (!end) return false;

    if (end->joined) {
        picture_.rebuild(puzzle_.figure());
    } else {
        picture_.update(puzzle_.figure());
    }
    if (end->solved) {
        picture_.dropHandCursor();
        listener_.levelSolved();
    } else {
        listener_.moveEnded();
    }
    return end->joined;
}

void Engine::equip(Container& clip, FaceId face) {
    clip.on(EventType::Over, [this, face](const Event&) { oldalEsemenyIn(face); });
    if (face.elemSzam == kAnchor) return;

    const auto leave = [this, face](const Event& event) { oldalEsemeny(face, event); };
    clip.handCursor = !Mobil;
    clip.on(EventType::Press, [this, face](const Event&) { oldalEsemenyDown(face); });
    clip.on(EventType::Out, leave);
    if (!Mobil) clip.on(EventType::Click, leave);
}

void Engine::oldalEsemenyDown(FaceId face) {
    OldalPoz = true;
    elemSzamElozo = face.elemSzam;
    HibaZLe = false;
}

// On another face of the same element the player may still be on the way to a move, so nothing sounds.
void Engine::oldalEsemenyIn(FaceId face) {
    const bool refused = std::exchange(HibaZLe, false);
    if (face.elemSzam == elemSzamElozo) return;
    if (refused) listener_.moveRefused();
    disarm();
}

// Only the pointer's own movement makes a move. A face that slides away lets go of a resting pointer, and
// follows the drag of a moving one, whichever edge happened to pass under it.
void Engine::oldalEsemeny(FaceId face, const Event& event) {
    const Vec pointer = picture_.fromStage(event.position);
    const Vec drag = pointer - picture_.fromStage(event.restedAt);
    if (event.slid && length(drag) < kShortestDrag) disarm();

    HibaZLe = false;
    const std::optional<DrawnFace>& drawn = picture_.drawn(face);
    if (!OldalPoz || !puzzle_.acceptsMoves() || !drawn) return;

    const int edge =
        event.slid ? edgeToward(drag.x, drag.y, *drawn) : haromszogszamitas(pointer.x, pointer.y, *drawn);
    if (puzzle_.startMove({face, edge})) {
        disarm();
        listener_.moveStarted();
    } else {
        HibaZLe = true;
    }
}

void Engine::alaplapoverEsemenyHiba(const Event& event) {
    if (!isFaceClip(*event.target) && std::exchange(HibaZLe, false)) listener_.moveRefused();
}

} // namespace vexlor
