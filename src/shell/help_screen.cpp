/*
 * Plays help animations by redrawing a whole scene for each frame. Building the screen loads the
 * animations and resets two counters, one for the animation and one for its frame; each later call
 * draws the frame they point at and moves them on. Figures, finger and lines are looked up under
 * the same frame number, and the finger is a single shape made once and put back whenever a frame
 * has a place for it.
 */
#include "shell/help_screen.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/face_drawing.h"

namespace vexlor {
namespace {

using platform::Container;
using platform::Drawing;
using platform::Path;
using platform::Shape;

constexpr auto InfoOkEgerbe = &Widgets::light;   ///< The pointer enters OK.
constexpr auto InfoOkEgerki = &Widgets::restore; ///< The pointer leaves OK.

/// A finger pointing up, with the origin under its nail.
Drawing finger() {
    Path skin{{-20, 0}};
    curveTo(skin, {-19, -15}, {-6, -15});
    curveTo(skin, {18, -15}, {20, 0});
    skin.insert(skin.end(), {{23, 80}, {13, 70}, {-13, 80}, {-23, 70}});

    Path nailTip{{-17, -3}};
    curveTo(nailTip, {-15, -11}, {-6, -11});
    curveTo(nailTip, {15, -11}, {18, 0});
    nailTip.push_back({16, 12});
    // The root starts where the tip ends and finishes where the tip began. Joined they make a
    // closed outline to fill, while kept apart they can be stroked in different colours.
    Path nailRoot{nailTip.back()};
    curveTo(nailRoot, {0, 22.3}, {-16, 11});
    nailRoot.push_back(nailTip.front());
    Path nail = nailTip;
    nail.insert(nail.end(), nailRoot.begin(), nailRoot.end());

    return Drawing()
        .fill(skin, {0xFFC6AB})
        .fill(nail, {0xFFD5AB})
        .stroke(nailTip, {0.5, {0xEFC59B}})
        .stroke(nailRoot, {0.8, {0xDFB58B}})
        .stroke({{-13, 40}, {-8, 38}, {8, 39}, {13, 40}}, {0.5, {0xCFA57B}});
}

/// Frame `index` of a track that may be shorter than its animation; empty past its end.
template <class T>
T frameOf(const std::vector<T>& track, std::size_t index) {
    // Gives a default value past the end, which for the tracks used here means no figure, no
    // finger or no lines.
    return index < track.size() ? track[index] : T{};
}

} // namespace

HelpScreen::HelpScreen(const Canvas& canvas, Widgets& widgets, Sounds& sounds)
    : canvas_(canvas), widgets_(widgets), sounds_(sounds), Ujj(std::make_shared<Shape>("finger", finger())) {}

void HelpScreen::build(Container& overlay, const std::vector<int>& animations, const Action& ok) {
    const Rect panel{{50, 30}, {Canvas::Szelesseg - 50, canvas_.Magassag - 30}};
    overlay.make<Shape>("Background", Drawing().fill(outline(panel), {0x000000, 0.8}));
    // Each build makes a new scene in the new overlay, so the animations never go on drawing into
    // the one before.
    scene_ = overlay.make<Container>("scene");
    scene_->setPosition(canvas_.centre());
    widgets_.button(
        overlay, {"OK", 30, centredOn(canvas_.offCentre(320, 180)), doing(ok), InfoOkEgerbe, InfoOkEgerki});

    HelpObjArray.clear();
    for (const int number : animations) {
        // Leaving out animations without frames keeps a rule that the drawing needs: whatever is
        // in the list has at least a frame 0.
        if (HelpData data = helpAnimation(number); !data.H.empty()) HelpObjArray.push_back(std::move(data));
    }
    // Both counters may point past the end of the new lists, so they start again at zero.
    SzintMenuHelpKorSz = HelpframeSzamlalo = 0;
}

void HelpScreen::HelpForgatasa() {
    // This also covers a call before the first build, when there is no scene yet.
    if (HelpObjArray.empty()) return;
    const HelpData& Helpobj = HelpObjArray[SzintMenuHelpKorSz]; // The animation that is playing.

    // The frame is built from nothing, so whatever the last one left has to go first.
    scene_->removeChildren();
    drawFigure(frameOf(Helpobj.Hm, HelpframeSzamlalo), "helpnamem_");
    // This track sets the length of the animation, and the counter stays below its size, so it is
    // indexed directly. The others may be shorter and go through frameOf.
    drawFigure(Helpobj.H[HelpframeSzamlalo], "helpname_");
    if (const std::optional<FingerPoint> point = frameOf(Helpobj.E, HelpframeSzamlalo)) {
        Ujj->setPosition({point->xp, point->yp});
        scene_->add(Ujj);
    }
    drawLines(frameOf(Helpobj.V, HelpframeSzamlalo));
    if (Helpobj.Hang) playSound(*Helpobj.Hang);

    // With two animations of 3 frames each, the third call ends on frame 0 of the second, and the
    // sixth is back at frame 0 of the first. A single animation just repeats.
    if (++HelpframeSzamlalo == Helpobj.H.size()) {
        HelpframeSzamlalo = 0;
        SzintMenuHelpKorSz = (SzintMenuHelpKorSz + 1) % HelpObjArray.size();
    }
}

void HelpScreen::drawFigure(const Figure& figure, const char* prefix) {
    DepthList sorrendTarolHelp; // The frame's depth list.
    for (int e = 0; e < std::ssize(figure); ++e) {
        for (const Face& face : figure[e]) {
            if (!face.shown()) continue;
            // The size before the insertion serves as a running number, so hidden faces leave no
            // gaps: if only the first and third faces are shown, they get 0 and 1. The prefix
            // keeps the names of the two figures apart.
            const std::string name = prefix + std::to_string(sorrendTarolHelp.size());
            // The z of the face's centre goes in as the depth of the whole face.
            sorrendTarolHelp.push_back(
                {face.centre.zp, std::make_shared<Shape>(name, drawFace(face, puzzleEdges(e)))});
        }
    }
    golyokMozgatasa(*scene_, std::move(sorrendTarolHelp));
}

void HelpScreen::drawLines(const std::vector<Polyline>& lines) {
    for (const Polyline& line : lines) {
        Drawing drawing;
        // Each segment takes its width and colour from the point where it ends, so those of the
        // first point have no effect. Three points give two segments, and a single point gives
        // none.
        for (std::size_t i = 1; i < line.size(); ++i) {
            const OverlayPoint& end = line[i];
            drawing.line({line[i - 1].xp, line[i - 1].yp}, {end.xp, end.yp}, {end.v, {end.sz, end.at}});
        }
        scene_->make<Shape>("line", std::move(drawing));
    }
}

// A number other than 0, 1 or 2 stays silent.
void HelpScreen::playSound(int choice) {
    if (choice == 0) sounds_.HangHiba();
    if (choice == 1) sounds_.ErkezesHang();
    if (choice == 2) sounds_.MegoldvaHang();
}

} // namespace vexlor
