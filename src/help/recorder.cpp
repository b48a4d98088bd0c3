/*
 * Plays moves on a working figure and appends a projected picture for each step, so the film's
 * length is the number of the next frame. Turns change the figure, swipes change only the view,
 * and a travelling copy is drawn into the picture without touching the figure. Finger entries are
 * placed by frame number, independently of the pictures.
 */
#include "help/recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/rules/contacts.h"
#include "engine/rules/rounding.h"

namespace vexlor {

FingerTrack straightTrack(const FingerPoint& from, const FingerPoint& to, int frames) {
    FingerTrack track;
    for (int frame = 0; frame < frames; ++frame) {
        // Needs at least two frames because of the divisor: -90 to 40 in 14 frames moves 130 / 13
        // = 10 a frame.
        const auto between = [&](double a, double b) {
            return roundTo(a + (b - a) * frame / (frames - 1), 10);
        };
        track.push_back({between(from.xp, to.xp), between(from.yp, to.yp)});
    }
    return track;
}

Recorder::Recorder(const Figure& scene) : designed(scene), figure(scene) {
    hideContacts(figure);
}

void Recorder::restUntil(int frame) {
    // A number below the current length would drop frames already filmed.
    film.H.resize(frame, picture());
}

void Recorder::freezeUntil(int frame) {
    film.H.resize(frame, Figure(film.H.back()));
}

void Recorder::roll(const Turn& turn) {
    filmTurn(turn, false);
    elrejt(figure, designed, turn.element);
}

void Recorder::bounce(const Turn& turn) {
    filmTurn(turn, true);
    elrejt(figure, designed, turn.element);
}

void Recorder::swing(const Turn& turn) {
    filmTurn(turn, false);
}

void Recorder::filmTurn(const Turn& turn, bool returns) {
    felfed(figure, designed, turn.element);
    // Each step turns this copy by the summed angle, not the previous step's result, so position
    // errors don't pile up.
    const Element start = figure[turn.element];
    const int stepsOut = std::abs(turn.steps);
    const double stride = turn.steps > 0 ? -kTurnStep : kTurnStep;

    double Alpha = 0; // The turn angle, summed step by step as in play.
    // A returning turn of 3 steps films six frames, at 1, 2, 3, 2, 1 and 0 strides.
    for (int step = 0; step < (returns ? 2 * stepsOut : stepsOut); ++step) {
        Alpha += step < stepsOut ? stride : -stride;
        figure[turn.element] = Elemforgatasa(start, turn.pivot, turn.axis, Alpha);
        record(picture());
    }
}

void Recorder::swipe(const FingerTrack& pointer, int fingerFrames) {
    // Must precede the loop, while the film's length is still the swipe's first frame.
    finger(static_cast<int>(film.H.size()), FingerTrack(pointer.begin(), pointer.begin() + fingerFrames));
    FingerPoint last = pointer.front();
    for (const FingerPoint& to : pointer) {
        // The first position is compared with itself, a drag of zero.
        const FingerPoint from = std::exchange(last, to);
        orientation.MintaPontokforgatasa(Rotation(dragAngles(to.xp - from.xp, to.yp - from.yp, false)));
        view = orientation.forgasSzamoloMintaPontokAlapjan();
        record(picture());
    }
}

void Recorder::flyOut(TravellingCopy& copy, int steps) {
    for (int step = 0; step < steps; ++step) {
        copy.stepOut();
        record(copy.drawnInto(picture()));
    }
}

void Recorder::flyBack(TravellingCopy& copy, int steps) {
    for (int step = 0; step < steps; ++step) {
        copy.stepBack();
        record(copy.drawnInto(picture()));
    }
}

void Recorder::record(Figure frame) {
    film.H.push_back(std::move(frame));
}

void Recorder::finger(int frame, const FingerTrack& track) {
    // Grows the list but never shortens it, so tracks may be set in any order; gaps stay empty.
    film.E.resize(std::max(film.E.size(), frame + track.size()));
    std::ranges::copy(track, film.E.begin() + frame);
}

Figure Recorder::picture() const {
    Figure frame;
    for (const Element& element : figure) frame.push_back(snapshot(element, view, kHelpScale));
    return frame;
}

HelpData Recorder::finish(int fingerFrames) {
    // Also cuts entries beyond `fingerFrames`.
    film.E.resize(fingerFrames);
    return std::move(film);
}

} // namespace vexlor
