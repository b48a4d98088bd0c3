#include "engine/view.h"

#include <algorithm>
#include <utility>

namespace vexlor {
namespace {

using platform::Key;

constexpr double Lepes = 0.16; ///< The view step of an arrow key, in radians.
constexpr double kZoomStep = 0.1;
constexpr double kZoomPerUnit = 0.01; ///< Along the zoom bar.

double limited(double zoom) {
    return std::clamp(zoom, 0.4, 3.0);
}

// On purpose, the step that runs into a limit asks for no redraw.
void stepZoom(double& zoom, bool& redraw, double step) {
    const double wanted = zoom + step;
    zoom = limited(wanted);
    if (zoom == wanted) redraw = true;
}

} // namespace

void View::reset() {
    orientation_ = {};
    rotacio3DTar = kInitialView;
    Szintell2 = true;
}

void View::keyDown(const platform::KeyEvent& event) {
    const bool ctrl = event.modifiers.ctrl;
    if (ctrl) Shift = true;

    double& zoom = ctrl ? NagyitM : Nagyit;
    bool& redraw = ctrl ? NagyitasM : Nagyitas;
    switch (event.key) {
    case Key::NumpadPlus: return stepZoom(zoom, redraw, kZoomStep);
    case Key::NumpadMinus: return stepZoom(zoom, redraw, -kZoomStep);
    case Key::Up: return requestTurn(ctrl ? Axis::Z : Axis::X, -Lepes);
    case Key::Down: return requestTurn(ctrl ? Axis::Z : Axis::X, Lepes);
    case Key::Left: return ctrl ? requestTurn(Axis::Z, -Lepes) : requestTurn(Axis::Y, Lepes);
    case Key::Right: return ctrl ? requestTurn(Axis::Z, Lepes) : requestTurn(Axis::Y, -Lepes);
    default: return;
    }
}

void View::beginDrag() {
    egerPoz = true;
    if (std::exchange(EgerKintVolt, false)) egertarolo = pointer();
}

void View::endDrag() {
    egerPoz = false;
    EgerKintVolt = true;
}

void View::ZoomdownEsemeny() {
    endDrag();
    ZoomegerPoz = true;
    ZoomegerY = pointer().y;
}

void View::scaleObj(const platform::Event& event) {
    const double wanted = Nagyit * (event.scale.x + event.scale.y) / 2;
    Nagyit = limited(std::clamp(wanted, Nagyit - kZoomStep, Nagyit + kZoomStep));
    Nagyitas = true;
}

// On purpose, a degree of twist is a quarter of a radian.
void View::rotObj(const platform::Event& event) {
    requestTurn(Axis::Z, event.rotation / 4);
}

View::Redraws View::update() {
    if (ZoomegerPoz) followZoomBar();
    orientation_.MintaPontokforgatasa(forgasSzamolo());

    const bool both = std::exchange(Szintell2, false) || egerPoz;
    return {std::exchange(Nagyitas, false) || both, std::exchange(NagyitasM, false) || both};
}

// Set, not added: however many events come in one frame, each axis takes one step.
void View::requestTurn(Axis axis, double angle) {
    rotacio3DTar[axis] = angle;
    Nagyitas = NagyitasM = true;
}

void View::followZoomBar() {
    egerPoz = false; // The press on the bar reached the base board too.
    Nagyit = limited(Nagyit + (ZoomegerY - pointer().y) * kZoomPerUnit);
    ZoomegerY = pointer().y;
    Nagyitas = true;
}

Rotation View::forgasSzamolo() {
    Angles angles;
    if (egerPoz) {
        const Vec travel = pointer() - egertarolo;
        egertarolo = pointer();
        angles = dragAngles(travel.x, travel.y, Shift);
    }
    if (rotacio3DTar != Angles{}) angles = std::exchange(rotacio3DTar, {});
    return Rotation(angles);
}

} // namespace vexlor
