/*
 * Turns what a player does into pointer, touch and key events for the running program, and finds
 * what is shown by searching the display tree. launch comes first, since screen and input are
 * reached through run_. A drag names an edge: aimAt turns the view until strokeAcross finds a
 * visible stroke, and dragAcross then plays it. Time is now_, which moves 40 ms with a frame and
 * goes on across launches.
 */
#include "support/game.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/rules/scrambler.h"

namespace vexlor::test {
namespace {

using platform::Container;
using platform::DisplayObject;
using platform::EventType;
using platform::TextField;

constexpr platform::Time kFrame{40};

// Children are searched last to first and before their container, so the object in front wins, and
// an inner match wins over an outer one.
DisplayObject* topmost(DisplayObject& object, const std::function<bool(DisplayObject&)>& wanted) {
    if (const auto* container = dynamic_cast<Container*>(&object)) {
        for (auto child = container->children().rbegin(); child != container->children().rend(); ++child) {
            if (DisplayObject* found = topmost(**child, wanted)) return found;
        }
    }
    return wanted(object) ? &object : nullptr;
}

} // namespace

void Game::launch() {
    platform::Device device{machine_.screen, {}, machine_.arm ? "ARM" : "x86", home_.path()};
    if (machine_.touch) device.gestures = {EventType::Zoom, EventType::Rotate, EventType::Swipe};
    // The new run is built before the old one is destroyed. Both use the same home folder, so
    // stored progress outlives a launch.
    run_ = std::make_unique<Run>(device, audio);
    frames();
}

void Game::launchAt(int level) {
    Progress progress;
    // For level 3 this gives 110991099: rating 1 in 99 steps, twice.
    for (int solved = 1; solved < level; ++solved) progress.record(solved, {1, 99});
    storeProgress(progress.digits());
    launch();
    click("CONTINUE");
    if (overlay() == "Help") click("OK");
}

void Game::storeProgress(const ProgressDigits& digits) const {
    store().write("Kod", ProgressScrambler::encodeProgress(digits, 0.5));
}

ProgressDigits Game::storedProgress() const {
    return ProgressScrambler::decodeProgress(store().read("Kod").value_or(""));
}

Container& Game::board() {
    return dynamic_cast<Container&>(*platform().stage.root().children().at(0));
}

std::string Game::overlay() {
    const auto& layers = platform().stage.root().children();
    return layers.size() > 1 ? layers[1]->name() : "";
}

DisplayObject* Game::find(std::string_view name) {
    return topmost(platform().stage.root(), [name](DisplayObject& object) { return object.name() == name; });
}

TextField* Game::findText(std::string_view text) {
    return dynamic_cast<TextField*>(topmost(platform().stage.root(), [text](DisplayObject& object) {
        const auto* field = dynamic_cast<TextField*>(&object);
        return field && field->text() == text;
    }));
}

Vec Game::middleOf(std::string_view textOrName) {
    const DisplayObject* object = findText(textOrName);
    if (!object) object = find(textOrName);
    if (!object) throw std::runtime_error(std::string(textOrName) + " is not on the screen");
    // Bounds are in the parent's coordinates, hence the conversion by the parent.
    return object->parent()->toStage(object->bounds().centre());
}

DisplayObject* Game::clipOf(FaceId face) {
    const auto& clips = dynamic_cast<Container&>(*board().child("puzzle"));
    return clips.child("elem_" + std::to_string(face.elemSzam) + "_oldal_" + std::to_string(face.oldalSzam));
}

void Game::frames(int count) {
    for (; count > 0; --count) platform().runFrame(now_ += kFrame);
}

void Game::key(Key key, Modifiers modifiers) {
    platform().stage.keyDown({key, modifiers});
    platform().stage.keyUp({key, {}});
}

void Game::press(Vec position) {
    if (machine_.touch) return touch().down(0, position, now_);
    // The mouse press takes no position, so the pointer has to be there first.
    pointer().move(position);
    pointer().press();
}

void Game::moveTo(Vec position) {
    machine_.touch ? touch().move(0, position) : pointer().move(position);
}

void Game::release() {
    machine_.touch ? touch().up(0, pointer().position(), now_) : pointer().release();
}

void Game::click(Vec position) {
    press(position);
    release();
    frames();
}

std::optional<Game::Stroke> Game::strokeAcross(const EdgeId& edge) {
    const DisplayObject* const clip = clipOf(edge);
    const Face flat = flatten(puzzle().figure()[edge.elemSzam][edge.oldalSzam], view().orientation(),
                              puzzle().level().N * view().puzzleZoom());
    const auto corner = [&](int k) { return Vec{flat.corners[k % kEdges].xp, flat.corners[k % kEdges].yp}; };

    // The face must look at the player, and not at a glancing angle.
    const double fullArea = std::pow(kCubeEdge * puzzle().level().N * view().puzzleZoom(), 2);
    // The product is the signed area as seen. A full edge of 30 gives 900, so less than 300 is
    // refused, and so is the negative area of a face turned away.
    if (cross(corner(2) - corner(1), corner(1) - corner(0)) < fullArea / 3) return std::nullopt;

    const Vec middle = (corner(0) + corner(2)) / 2;
    // This mirrors the middle at the midpoint of the edge: for the corners (0, 0) and (10, 0) and
    // the middle (5, 5) it is (5, -5).
    const Vec beyond = corner(edge.haromszogSzam) + corner(edge.haromszogSzam + 1) - middle;
    // The middle is tried first, then points 60% of the way to each corner, in case something
    // covers the middle.
    for (int k = 0; k <= kEdges; ++k) {
        const Vec from = clip->toStage(k == 0 ? middle : middle + (corner(k) - middle) * 0.6);
        if (platform().stage.hit(from) == clip) return Stroke{from, clip->toStage(beyond)};
    }
    return std::nullopt;
}

Game::Stroke Game::aimAt(const EdgeId& edge) {
    const Canvas canvas(machine_.screen);
    // The view is turned only when no stroke is found. random_ has a fixed seed, so a test gets
    // the same turns on every run.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        if (const std::optional<Stroke> stroke = strokeAcross(edge)) return *stroke;
        press(board().toStage({790, canvas.Magassag - 5}));
        moveTo(board().toStage({790 - 200 * random_(), canvas.Magassag - 5 - 200 * random_()}));
        frames();
        release();
    }
    throw std::runtime_error("no view shows the face");
}

void Game::dragAcross(const EdgeId& edge) {
    const Stroke stroke = aimAt(edge);
    press(stroke.from);
    moveTo(stroke.to);
    release();
}

void Game::settle() {
    while (puzzle().turning()) frames();
    // This runs even when nothing turns, so settling takes at least one frame.
    frames();
}

void Game::solve(int level) {
    for (const Drag& step : solutionOf(level)) {
        drag(step);
        settle();
    }
}

void Game::openPanel() {
    // The tick mark has to fly in first; a click during the flight does not open the panel.
    frames(20);
    click("tick");
}

} // namespace vexlor::test
