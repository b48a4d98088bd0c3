#pragma once

#include <functional>
#include <utility>

#include "engine/rules/progress.h"
#include "shell/widgets.h"

namespace vexlor {

/// The level-select screen: pages of tiles, each a level's number over its rating cube.
class LevelSelect {
public:
    struct Actions {
        Action ok;
        std::function<void(int page)> turnTo;
        std::function<void(int level)> choose;
        Action unlock;
        Action wipe;
    };

    LevelSelect(const Canvas& canvas, Widgets& widgets, Actions actions)
        : canvas_(canvas), widgets_(widgets), actions_(std::move(actions)) {}

    /// Pages count from 1.
    static int pageOf(int level);
    void build(platform::Container& overlay, int page, const Progress& progress);

private:
    void addButtons(platform::Container& overlay);
    void addHiddenAreas(platform::Container& overlay);
    void addTile(platform::Container& overlay, int level, const Progress& progress);

    /// To the next page.
    void Kodbekeresfel() { turnBy(1); }
    /// To the previous page.
    void Kodbekeresle() { turnBy(-1); }
    bool canTurnBy(int pages) const;
    void turnBy(int pages);
    void onSwipe(const platform::Event& event);
    /// Press on a tile.
    void PalyavalasztoDown(int level);
    /// Release on a tile.
    void Palyavalaszto(int level);
    /// Press on the hidden area 1, 2 or 3, from the left.
    void CheetGombf(int area);

    const Canvas& canvas_;
    Widgets& widgets_;
    Actions actions_;
    int KodbeOldalell = 1; ///< The page last built.
    int PalyaSzamDown = 0; ///< The level armed by a press on its tile; 0 for none.
    int Cheetdown = 0;     ///< The hidden areas pressed so far, one decimal digit each.
};

} // namespace vexlor
