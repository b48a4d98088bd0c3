#pragma once

#include "engine/canvas.h"
#include "engine/rules/projection.h"
#include "platform/pointer.h"

namespace vexlor {

/// How the player looks at the figure. Input only leaves wishes here; the next frame carries them out.
class View {
public:
    /// Drags are measured in the units of `board`.
    View(const platform::Pointer& pointer, const platform::DisplayObject& board)
        : pointer_(pointer), board_(board) {}

    /// Back to the initial view. The zoom stays.
    void reset();

    /// The arrow and zoom keys, and Ctrl.
    void keyDown(const platform::KeyEvent& event);
    /// Key up: drags stop turning about z.
    void Shiftki() { Shift = false; }

    void beginDrag();
    void endDrag();

    /// Press on the zoom bar.
    void ZoomdownEsemeny();
    /// The pointer moves over the zoom bar.
    void ZoomoverEsemeny() { endDrag(); }
    /// Release on the zoom bar.
    void ZoomoutEsemeny() { egerPoz = ZoomegerPoz = false; }
    /// The pointer leaves the zoom bar.
    void ZoomRolloutEsemeny() { ZoomoutEsemeny(); }

    /// The pinch gesture.
    void scaleObj(const platform::Event& event);
    /// The rotate gesture.
    void rotObj(const platform::Event& event);

    struct Redraws {
        bool puzzle;
        bool target;
    };
    /// Carries out the input since the last frame, and says which pictures it has made stale.
    Redraws update();

    Rotation orientation() const { return orientation_.forgasSzamoloMintaPontokAlapjan(); }
    double puzzleZoom() const { return Nagyit; }
    double targetZoom() const { return NagyitM; }

private:
    Vec pointer() const { return board_.fromStage(pointer_.position()); }
    void requestTurn(Axis axis, double angle);
    void followZoomBar();
    /// The view increment: the pending rotation, or else the drag since the last frame.
    Rotation forgasSzamolo();

    const platform::Pointer& pointer_;
    const platform::DisplayObject& board_;

    ViewOrientation orientation_;
    Angles rotacio3DTar;      ///< The pending view rotation.
    double Nagyit = 1;        ///< The puzzle zoom.
    double NagyitM = 1;       ///< The target zoom.
    bool Nagyitas = false;    ///< The puzzle is to be redrawn.
    bool NagyitasM = false;   ///< The target picture is to be redrawn.
    bool Szintell2 = false;   ///< Both are to be redrawn.
    bool egerPoz = false;     ///< A view drag is held.
    bool EgerKintVolt = true; ///< The next drag needs a fresh anchor.
    Vec egertarolo;           ///< The drag anchor.
    bool Shift = false;       ///< Ctrl is held, so a drag turns about z.
    bool ZoomegerPoz = false; ///< The zoom bar is held.
    double ZoomegerY = 0;     ///< Where the zoom bar was held in the last frame.
};

} // namespace vexlor
