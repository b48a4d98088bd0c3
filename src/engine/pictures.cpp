/*
 * Keeps the display objects of two figures, the one being played and the target, in step with
 * their data and paints them. Both pictures index their objects by element and face exactly as the
 * figure does, so a figure whose elements have been renumbered needs a rebuild before the next
 * update or redraw. Creating an object leaves it blank; a redraw flattens the shown faces, paints
 * them and restacks them by depth. The puzzle's redraw also stores the corners that later turn a
 * pointer position into an edge.
 */
#include "engine/pictures.h"

#include <string>
#include <utility>

#include "catalogue/figure/picture_mode.h"
#include "engine/face_drawing.h"

namespace vexlor {
namespace {

using platform::Container;

std::string faceName(const char* prefix, int element, int face) {
    return prefix + std::to_string(element) + "_oldal_" + std::to_string(face);
}

DrawnFace pickingPoints(const Face& flat) {
    DrawnFace points;
    for (int k = 0; k < kEdges; ++k) {
        // Corner k + 1 goes to index k, the order that the edge numbers of the picking code rely
        // on. The cast cuts toward zero, so -3.7 becomes -3.
        points[k] = {static_cast<int>(flat.corners[k + 1].xp), static_cast<int>(flat.corners[k + 1].yp)};
    }
    return points;
}

} // namespace

bool isFaceClip(const platform::DisplayObject& object) {
    // The target's shapes are named "Melem_", so this prefix does not match them.
    return object.name().starts_with("elem");
}

PuzzlePicture::PuzzlePicture(Container& board, const Canvas& canvas, Equip equip)
    : moziTarolo(board.make<Container>("puzzle")), equip_(std::move(equip)) {
    moziTarolo->setPosition(canvas.centre());
}

void PuzzlePicture::rebuild(const Figure& figure) {
    moziTarolo->removeChildren();
    clips_.clear();
    for (const Element& element : figure) clips_.emplace_back(element.size());
    // The slots are all empty here, so this makes and equips a clip for each shown face.
    update(figure);
}

void PuzzlePicture::update(const Figure& figure) {
    for (int e = 0; e < std::ssize(figure); ++e) {
        for (int f = 0; f < std::ssize(figure[e]); ++f) {
            Clip& clip = clips_[e][f];
            if (figure[e][f].shown() && !clip.oldalMozi) {
                clip.oldalMozi = moziTarolo->make<Container>(faceName("elem_", e, f));
                equip_(*clip.oldalMozi, {e, f});
            } else if (!figure[e][f].shown() && clip.oldalMozi) {
                clip.oldalMozi->detach();
                // Clears the drawn corners along with the pointer, so a face that is hidden and
                // shown again cannot be picked by its old place before it is redrawn.
                clip = {};
            }
        }
    }
}

void PuzzlePicture::feladvanyForgatasa(const Figure& figure, const Rotation& view, double scale) {
    DepthList sorrendTarol; // The puzzle's depth list.
    for (int e = 0; e < std::ssize(figure); ++e) {
        for (int f = 0; f < std::ssize(figure[e]); ++f) {
            Clip& clip = clips_[e][f];
            if (!clip.oldalMozi) continue;
            const Face flat = flatten(figure[e][f], view, scale);
            clip.oldalMozi->draw(drawFace(flat, puzzleEdges(e)));
            clip.iDtaroloo = pickingPoints(flat);
            sorrendTarol.push_back({flat.centre.zp, clip.oldalMozi});
        }
    }
    golyokMozgatasa(*moziTarolo, std::move(sorrendTarol));
}

void PuzzlePicture::dropHandCursor() {
    for (const auto& element : clips_) {
        for (const Clip& clip : element) {
            // Reaches only the clips that exist now. A clip made later gets its cursor from equip_
            // again, so this has to follow the last rebuild or update.
            if (clip.oldalMozi) clip.oldalMozi->handCursor = false;
        }
    }
}

TargetPicture::TargetPicture(Container& board) : moziTaroloM(board.make<Container>("target")) {}

void TargetPicture::rebuild(const Level& level) {
    // Measured from the base height, so that on a tall screen the picture stays near the top.
    moziTaroloM->setPosition({Canvas::taroloXpoz + level.X, Canvas::kBaseHeight / 2 + level.Y});
    moziTaroloM->removeChildren();
    shapes_.assign(level.M.size(), {});
    for (int e = 0; e < std::ssize(level.M); ++e) {
        for (int f = 0; f < std::ssize(level.M[e]); ++f) {
            // Hidden faces get a shape too, which keeps the indices equal to those of the level's
            // figure; the redraw passes over them and they stay blank.
            shapes_[e].push_back(moziTaroloM->make<platform::Shape>(faceName("Melem_", e, f)));
        }
    }
}

void TargetPicture::megoldasForgatasa(const Level& level, const Rotation& view, double zoom) {
    if (level.H == kNoPicture) return;
    const Figure& tar3DPontokM = level.M; // The target figure.
    DepthList sorrendTarolM;              // The target's depth list.
    for (int e = 0; e < std::ssize(tar3DPontokM); ++e) {
        // Only the anchor can be outlined in red, and only on levels that ask for it.
        const EdgeStyle edges = targetEdges(e == kAnchor && level.H == kRedAnchor);
        for (int f = 0; f < std::ssize(tar3DPontokM[e]); ++f) {
            if (!tar3DPontokM[e][f].shown()) continue;
            const Face flat = flatten(tar3DPontokM[e][f], view, level.Nm * zoom);
            shapes_[e][f]->draw(drawFace(flat, edges));
            sorrendTarolM.push_back({flat.centre.zp, shapes_[e][f]});
        }
    }
    golyokMozgatasa(*moziTaroloM, std::move(sorrendTarolM));
}

} // namespace vexlor
