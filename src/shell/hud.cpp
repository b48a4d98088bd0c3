#include "shell/hud.h"

namespace vexlor {
namespace {

using namespace platform;

constexpr double FormSzint = 25;      ///< The size of the level text.
constexpr double FormKodstep = 20;    ///< The size of the step text.
constexpr double FormMenu = 20;       ///< The size of the buttons.
constexpr double FormLimit = 15;      ///< The size of the limits.
constexpr double MagassagNovelo = 10; ///< How far a hit area reaches toward the middle of the screen.
constexpr double HelpXtol1 = 53;      ///< The x of the rating cube.
constexpr double HelpYtol1 = 460;     ///< Its y in the base layout; it keeps its distance from the bottom.
constexpr double HelpNagyit = 1;      ///< Its scale.

constexpr auto MenuEgerbe = &Widgets::lightOnPlayScreen;  ///< The pointer enters MENU.
constexpr auto MenuEgerki = &Widgets::restore;            ///< The pointer leaves MENU.
constexpr auto KodbeEgerbe = &Widgets::lightOnPlayScreen; ///< The pointer enters LEVELS.
constexpr auto KodbeEgerki = &Widgets::restore;           ///< The pointer leaves LEVELS.
constexpr auto ResetEgerbe = &Widgets::lightOnPlayScreen; ///< The pointer enters RESET.
constexpr auto ResetEgerki = &Widgets::restore;           ///< The pointer leaves RESET.
constexpr auto rpvEgerbe = &Widgets::lightOnPlayScreen;   ///< The pointer enters RPV.
constexpr auto rpvEgerki = &Widgets::restore;             ///< The pointer leaves RPV.

} // namespace

Hud::Hud(Container& board, const Canvas& canvas, Widgets& widgets, View& view, const Actions& actions)
    : widgets_(widgets), cube_{{HelpXtol1, canvas.Magassag - (Canvas::kBaseHeight - HelpYtol1)}, HelpNagyit} {
    const double bottomRow = canvas.Magassag - 50;
    Szintszoveg = widgets.label(board, "", FormSzint, {{Canvas::taroloXpoz, 5}});
    StepCounterText = widgets.label(board, "", FormKodstep, {{Canvas::taroloXpoz, bottomRow}});
    const Place corner{{710, bottomRow}, Align::Left};
    widgets.button(board,
                   {"MENU", FormMenu, corner, doing(actions.menu), MenuEgerbe, MenuEgerki, -MagassagNovelo});
    if (!widgets.Mobil) addZoomBar(board, canvas, view);
    addRating(board, canvas);

    const auto topButton = [&](const char* text, double x, const Handler& action, auto enter, auto leave) {
        return widgets.button(board, {text, FormMenu, {{x, 23}}, action, enter, leave, MagassagNovelo});
    };
    topButton("LEVELS", 80, doing(actions.levels), KodbeEgerbe, KodbeEgerki);
    ResetText = topButton("RESET", 180, actions.reset, ResetEgerbe, ResetEgerki);
    rpvText = topButton("RPV", 255, doing(actions.resetView), rpvEgerbe, rpvEgerki);
}

void Hud::addZoomBar(Container& board, const Canvas& canvas, View& view) {
    const Rect bar{{10, canvas.stretched(80)}, {50, canvas.stretched(400)}};
    const auto sideways = [&](const char* text, double y, Align align, double degrees) {
        const Text label = widgets_.label(board, text, 40, {{}, align});
        label->setRotation(degrees);
        label->setPosition({bar.centre().x - label->bounds().centre().x, canvas.stretched(y)});
    };
    sideways("ZOOM", 240, Align::Centre, -90);
    sideways(">", 140, Align::Left, -90);
    sideways(">", 340, Align::Left, 90);

    const auto Zoomhoz = // The zoom bar.
        board.make<Container>("zoom", Drawing().shape(outline(bar), {kCharcoal, 0.8}, {2, {kWhite}}));
    Zoomhoz->handCursor = true;
    Zoomhoz->on(EventType::Press, doing([&view] { view.ZoomdownEsemeny(); }));
    Zoomhoz->on(EventType::Move, doing([&view] { view.ZoomoverEsemeny(); }));
    Zoomhoz->on(EventType::Release, doing([&view] { view.ZoomoutEsemeny(); }));
    Zoomhoz->on(EventType::RollOut, doing([&view] { view.ZoomRolloutEsemeny(); }));
}

// Each limit stands by the face that it guards, in a box that has room for three digits.
void Hud::addRating(Container& board, const Canvas& canvas) {
    cubeShape_ = board.make<Shape>("rating");
    const auto limit = [&](double left, double aboveBottom, Align align) {
        Text text = widgets_.label(board, "999", FormLimit, {{}, align});
        text->setPosition({left - text->bounds().min.x, canvas.Magassag - aboveBottom});
        return text;
    };
    Limit1Text = limit(2, 45, Align::Right);
    Limit2Text = limit(85, 45, Align::Left);
    Limit3Text = limit(43, 75, Align::Centre);
}

void Hud::showLevel(int level, const StepLimits& limits, const std::optional<LevelResult>& best) {
    widgets_.setText(*Szintszoveg, "LEVEL: " + std::to_string(level));
    widgets_.setText(*Limit1Text, std::to_string(limits.middle));
    widgets_.setText(*Limit2Text, std::to_string(limits.loose));
    widgets_.setText(*Limit3Text, std::to_string(limits.tight));
    BestStep = best ? " / BEST: " + std::to_string(best->steps) : "";
}

void Hud::showScore(const Puzzle& puzzle) {
    widgets_.setText(*StepCounterText, "STEP: " + std::to_string(puzzle.steps()) + BestStep);
    cubeShape_->draw(cube_.draw(puzzle.rating()));
}

} // namespace vexlor
