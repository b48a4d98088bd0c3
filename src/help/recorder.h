#pragma once

#include <vector>

#include "engine/rules/rotation.h"
#include "help/help_data.h"
#include "help/picture.h"
#include "help/travelling_copy.h"

namespace vexlor {

/// Pointer positions, one to a frame.
using FingerTrack = std::vector<FingerPoint>;

/// Evenly spaced positions, both ends included, to a tenth of a canvas unit.
FingerTrack straightTrack(const FingerPoint& from, const FingerPoint& to, int frames);

/// Plays a script on a scene and films it, frame after frame.
///
/// The finger is only drawn and moves nothing: a turn starts in the frame that the script names, mostly later
/// than that drag would start it in play, and some drags are there to do nothing.
class Recorder {
public:
    struct Turn {
        int element;
        Point pivot; ///< Any point of the hinge line.
        Axis axis;
        int steps; ///< One to a frame; right-handed about the axis when positive.
    };

    /// Starts with the scene as a level load leaves it: in the initial view, its contacts hidden.
    explicit Recorder(const Figure& scene);

    // These add frames.

    /// Films the scene as it stands, up to but not including `frame`.
    void restUntil(int frame);
    /// Repeats the last frame, travelling copy and all, up to but not including `frame`.
    void freezeUntil(int frame);
    /// A whole move. Its contacts are hidden, and glue joined, from the frame after its last.
    void roll(const Turn& turn);
    /// A move that is blocked after `turn.steps` and goes all the way back.
    void bounce(const Turn& turn);
    /// A move that leaves every face it lands on shown.
    void swing(const Turn& turn);
    /// Drags the view along `pointer`, a frame to each position. The finger leaves after `fingerFrames`.
    void swipe(const FingerTrack& pointer, int fingerFrames);
    void flyOut(TravellingCopy& copy, int steps);
    void flyBack(TravellingCopy& copy, int steps);
    void record(Figure frame);

    // These add none.

    /// Draws the scene in this view from now on.
    void setView(const Angles& angles) { view = Rotation(angles); }
    void hide(int element, int face) { figure[element][face].at = 0; }
    /// Shows the finger from `frame` on, whether those frames are filmed yet or not.
    void finger(int frame, const FingerTrack& track);
    /// The scene as it stands, as a frame.
    Figure picture() const;

    /// Hands over the film, with the list of finger entries padded to `fingerFrames`.
    HelpData finish(int fingerFrames);

private:
    /// Films the steps of `turn`, and as many back if it `returns`.
    void filmTurn(const Turn& turn, bool returns);

    Figure designed; ///< Says which faces may be shown again.
    Figure figure;
    ViewOrientation orientation = initialOrientation();
    Rotation view = orientation.forgasSzamoloMintaPontokAlapjan();
    HelpData film;
};

} // namespace vexlor
