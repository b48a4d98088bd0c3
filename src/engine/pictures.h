#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "catalogue/level.h"
#include "engine/canvas.h"
#include "engine/rules/pick.h"
#include "engine/rules/projection.h"
#include "platform/display.h"

namespace vexlor {

/// Whether an object of the base board is one of the puzzle's faces.
bool isFaceClip(const platform::DisplayObject& object);

/// The working figure on the screen: one clip for each face that is shown.
class PuzzlePicture {
public:
    /// Gives a new clip its handlers.
    using Equip = std::function<void(platform::Container& clip, FaceId face)>;

    PuzzlePicture(platform::Container& board, const Canvas& canvas, Equip equip);

    /// Replaces all clips, for a figure whose faces have new numbers.
    void rebuild(const Figure& figure);
    /// Adds and removes clips until they match the drawn flags.
    void update(const Figure& figure);
    /// The puzzle redraw.
    void feladvanyForgatasa(const Figure& figure, const Rotation& view, double scale);
    void dropHandCursor();

    /// Where a face was last drawn, if it has been.
    const std::optional<DrawnFace>& drawn(FaceId face) const {
        return clips_[face.elemSzam][face.oldalSzam].iDtaroloo;
    }
    Vec fromStage(Vec point) const { return moziTarolo->fromStage(point); }

private:
    struct Clip {
        std::shared_ptr<platform::Container> oldalMozi; ///< The display object; null while hidden.
        std::optional<DrawnFace> iDtaroloo;             ///< The projected corners, for picking.
    };

    std::shared_ptr<platform::Container> moziTarolo; ///< The puzzle container.
    Equip equip_;
    std::vector<std::vector<Clip>> clips_;
};

/// The small picture of the target figure.
class TargetPicture {
public:
    explicit TargetPicture(platform::Container& board);

    void rebuild(const Level& level);
    /// The target redraw.
    void megoldasForgatasa(const Level& level, const Rotation& view, double zoom);

private:
    std::shared_ptr<platform::Container> moziTaroloM; ///< The target container.
    std::vector<std::vector<std::shared_ptr<platform::Shape>>> shapes_;
};

} // namespace vexlor
