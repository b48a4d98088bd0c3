#pragma once

#include "engine/pictures.h"
#include "engine/rules/puzzle.h"
#include "engine/view.h"

namespace vexlor {

/// What the engine has to tell the shell.
class EngineListener {
public:
    virtual void moveStarted() = 0;
    virtual void moveRefused() = 0;
    /// After a landing or a bounce-back that has not solved the level.
    virtual void moveEnded() = 0;
    virtual void levelSolved() = 0;

protected:
    ~EngineListener() = default;
};

/// The puzzle on the screen: it turns drags on faces into moves, and runs them frame by frame.
class Engine {
public:
    /// Puts both pictures on top of `board`. `Mobil` says that this is a gesture device.
    Engine(platform::Container& board, const Canvas& canvas, View& view, bool Mobil,
           EngineListener& listener);

    /// Starts a level afresh, dropping any move in progress.
    void load(int level);
    void runFrame();

    const Puzzle& puzzle() const { return puzzle_; }

    /// Forgets a press on a face.
    void disarm() { OldalPoz = false; }
    /// The pointer enters something of the base board: off the faces, a refused move is now heard.
    void alaplapoverEsemenyHiba(const platform::Event& event);

private:
    /// Builds the display objects of both pictures.
    void tarolMoziLetrehoz();
    void equip(platform::Container& clip, FaceId face);
    /// Press on a face: arms a move.
    void oldalEsemenyDown(FaceId face);
    /// The pointer enters a face.
    void oldalEsemenyIn(FaceId face);
    /// The pointer leaves a face: picks the move, if one is armed.
    void oldalEsemeny(FaceId face, const platform::Event& event);
    bool finishMove();

    View& view_;
    EngineListener& listener_;
    bool Mobil; ///< A gesture device.
    Puzzle puzzle_{Level(1)};
    PuzzlePicture picture_;
    TargetPicture target_;

    bool OldalPoz = false; ///< A press on a movable element is armed.
    int elemSzamElozo = 0; ///< The element of that press.
    bool HibaZLe = false;  ///< Its move was refused, and the error sound is still due.
};

} // namespace vexlor
