#include "shell/level_select.h"

#include <algorithm>
#include <optional>
#include <string>

#include "catalogue/level.h"
#include "shell/rating_cube.h"

namespace vexlor {
namespace {

using namespace platform;

constexpr int sormax = 3;    ///< Rows on a page.
constexpr int oszlopmax = 7; ///< Columns on a page.
constexpr int kTilesPerPage = sormax * oszlopmax;

constexpr double eltolasX = 103;    ///< From one column to the next.
constexpr double eltolasY = 120;    ///< From one row to the next.
constexpr double HelpXtolsz = 40;   ///< The left edge of the first number's box, which is 100 wide.
constexpr double HelpYtolsz = 60;   ///< The top of the first number.
constexpr double HelpFontSize = 25; ///< The size of the numbers.
constexpr double HelpXtol = 65;     ///< The x of the first cube.
constexpr double HelpYtol = 180;    ///< The y of the first cube; it stretches only half as much as the rest.
constexpr double HelpNagyitm = 2.5; ///< The scale of the cubes.

constexpr double kTint = 0.3;
constexpr Pen kLockedEdge{2, {0x777777}};
constexpr Pen kHoverEdge{4, {0xAAAAAA}};

// The developers' press orders on the hidden areas. Neither is likely by accident.
constexpr int kUnlockOrder = 132;
constexpr int kWipeOrder = 312;

constexpr auto OkEgerbe = &Widgets::light;     ///< The pointer enters OK.
constexpr auto NextEgerki = &Widgets::restore; ///< The pointer leaves ">".
constexpr auto PrevEgerki = &Widgets::restore; ///< The pointer leaves "<".

} // namespace

int LevelSelect::pageOf(int level) {
    return (level - 1) / kTilesPerPage + 1;
}

void LevelSelect::build(Container& overlay, int page, const Progress& progress) {
    KodbeOldalell = page;
    Cheetdown = 0;
    overlay.on(EventType::Release, doing([this] { widgets_.Swipefalse(); }));
    overlay.on(EventType::Swipe, [this](const Event& event) { onSwipe(event); });

    addButtons(overlay);
    widgets_.label(overlay, "SELECT A LEVEL", 30, {canvas_.offCentre(0, -230)});
    addHiddenAreas(overlay);
    const int last = std::min(page * kTilesPerPage, levelCount());
    for (int level = (page - 1) * kTilesPerPage + 1; level <= last; ++level)
        addTile(overlay, level, progress);
}

void LevelSelect::addButtons(Container& overlay) {
    const auto OkEgerki = [this](Widgets& widgets, TextField& text) { // The pointer leaves OK.
        widgets.restore(text);
        Cheetdown = 0;
    };
    const auto NextEgerbe = [this](Widgets& widgets, TextField& text) { // The pointer enters ">".
        widgets.lightUnlessSuppressed(text);
        if (!widgets.Quitablak) Cheetdown = 0;
    };
    const auto PrevEgerbe = NextEgerbe; // The pointer enters "<".

    const auto at = [&](double dx, double dy) { return centredOn(canvas_.offCentre(dx, dy)); };
    widgets_.button(overlay, {"OK", 30, at(0, 203), doing(actions_.ok), OkEgerbe, OkEgerki});
    if (canTurnBy(1)) {
        widgets_.button(overlay,
                        {">", 50, at(350, 200), doing([this] { Kodbekeresfel(); }), NextEgerbe, NextEgerki});
    }
    if (canTurnBy(-1)) {
        widgets_.button(overlay,
                        {"<", 50, at(-350, 200), doing([this] { Kodbekeresle(); }), PrevEgerbe, PrevEgerki});
    }
}

// At the left end, in the middle and at the right end of the title's band.
void LevelSelect::addHiddenAreas(Container& overlay) {
    constexpr double kWidth = 100;
    for (int area = 1; area <= 3; ++area) {
        const double left = (area - 1) * (Canvas::Szelesseg - kWidth) / 2;
        const Rect box{{left, 0}, {left + kWidth, canvas_.stretched(50)}};
        overlay.make<Container>("", Drawing().fill(outline(box), kInvisible))
            ->on(EventType::Press, doing([this, area] { CheetGombf(area); }));
    }
}

void LevelSelect::addTile(Container& overlay, int level, const Progress& progress) {
    const int column = (level - 1) % oszlopmax;
    const int row = (level - 1) / oszlopmax % sormax;
    const Vec offset{column * eltolasX, canvas_.stretched(row * eltolasY)};
    const RatingCube cube{offset + Vec{HelpXtol, (HelpYtol + canvas_.stretched(HelpYtol)) / 2}, HelpNagyitm};
    const Text number = widgets_.label(overlay, std::to_string(level), HelpFontSize,
                                       {offset + Vec{HelpXtolsz + 50, canvas_.stretched(HelpYtolsz)}});
    const auto faces = overlay.make<Shape>("cube" + std::to_string(level));
    if (level > progress.count() + 1) {
        widgets_.Betuszinezes(*number, TextLook::Disabled);
        faces->draw(cube.draw(0, 0, kLockedEdge));
        return;
    }

    const std::optional<LevelResult> result = progress.result(level);
    const Drawing resting = result ? cube.draw(result->rating) : cube.draw(RatingCube::kFaces, kTint);
    faces->draw(resting);
    const Handler OldalmEgerbe = doing([this, faces, cube] { // The pointer enters the tile.
        Cheetdown = 0;
        faces->draw(cube.draw(RatingCube::kFaces, kTint, kHoverEdge));
    });
    const Handler OldalmEgerki = doing([this, faces, resting] { // The pointer leaves the tile.
        PalyaSzamDown = 0;
        faces->draw(resting);
    });

    const auto area = overlay.make<Container>("tile" + std::to_string(level),
                                              Drawing().shape(cube.silhouette(), kInvisible, {0, {kWhite}}));
    area->handCursor = !widgets_.Mobil;
    area->on(EventType::Press, doing([this, level] { PalyavalasztoDown(level); }));
    area->on(EventType::Release, doing([this, level] { Palyavalaszto(level); }));
    area->on(EventType::Release, OldalmEgerki);
    area->on(EventType::RollOut, OldalmEgerki);
    area->on(EventType::RollOver, OldalmEgerbe);
}

bool LevelSelect::canTurnBy(int pages) const {
    return KodbeOldalell + pages >= 1 && KodbeOldalell + pages <= pageOf(levelCount());
}

void LevelSelect::turnBy(int pages) {
    widgets_.Quitablak = true;
    actions_.turnTo(KodbeOldalell + pages);
}

void LevelSelect::onSwipe(const Event& event) {
    if (!canTurnBy(-event.direction)) return;
    widgets_.Swipevan = true;
    turnBy(-event.direction);
}

void LevelSelect::PalyavalasztoDown(int level) {
    Cheetdown = 0;
    if (!widgets_.Swipevan) PalyaSzamDown = level;
}

void LevelSelect::Palyavalaszto(int level) {
    Cheetdown = 0;
    if (level == PalyaSzamDown) actions_.choose(level);
}

void LevelSelect::CheetGombf(int area) {
    Cheetdown = Cheetdown * 10 + area;
    if (Cheetdown == kUnlockOrder) actions_.unlock();
    if (Cheetdown == kWipeOrder) actions_.wipe();

    const auto begins = [this](int order) { return Cheetdown == order / 100 || Cheetdown == order / 10; };
    if (!begins(kUnlockOrder) && !begins(kWipeOrder)) Cheetdown = 0;
}

} // namespace vexlor
