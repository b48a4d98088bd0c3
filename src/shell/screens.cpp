// How Vexlor opens each of its overlays. The menus stay shut while an element is turning.

#include <optional>
#include <string>

#include "shell/complete_panel.h"
#include "shell/main_menu.h"
#include "shell/quit_dialog.h"
#include "shell/vexlor.h"

namespace vexlor {

// The timer is stopped before the turning test, so even a refused call cancels the complete
// panel's delayed opening.
void Vexlor::Menuf() {
    TfNLS.stop();
    if (puzzle().turning()) return;

    const Action resume = [this] { okGombmegnyomasa(); };
    const Action StartGombmegnyomasa = [this] { Palyavalasztof(1); };        // START, whatever the progress.
    const Action InfoGombmegnyomasa = [this] { InfoGombmegnyomasaf(true); }; // HELP.
    // The menu is closed first, so it goes away even if Kodbekeresf then refuses because an
    // element is turning.
    const Action MLevelsGombmegnyomasa = [this] {                            // LEVELS.
        layers_.close();
        Kodbekeres();
    };
    // On a first start there is nothing to continue, so CONTINUE gets an empty action and is
    // disabled.
    buildMainMenu(layers_.open(Overlay::MainMenu), canvas_, widgets_,
                  {campaign_.Elsoinditas ? Action() : resume, StartGombmegnyomasa, MLevelsGombmegnyomasa,
                   InfoGombmegnyomasa});
}

// Unlike Menuf this does not test turning(), so the question can appear in the middle of a move.
void Vexlor::openQuitDialog() {
    TfNLS.stop();
    const Action QuitOkGombmegnyomasa = [this] { platform_.exitRequested = true; }; // YES.
    const Action MenuQuit = [this] { Menuf(); };                                    // NO.
    buildQuitDialog(layers_.open(Overlay::Quit), canvas_, widgets_, QuitOkGombmegnyomasa, MenuQuit);
}

// Opens the page that holds the current level. With 21 tiles to a page, level 21 gives 20 / 21 + 1
// = 1 and level 22 gives 21 / 21 + 1 = 2.
void Vexlor::Kodbekeres() {
    Kodbekeresf(LevelSelect::pageOf(campaign_.Szint));
}

void Vexlor::Kodbekeresf(int page) {
    TfNLS.stop();
    if (puzzle().turning()) return;
    levelSelect_.build(layers_.open(Overlay::LevelSelect), page, saved_.current());
}

// With true it plays the menu's series of animations and OK leads back to the menu; with false it
// plays the one animation of the current level. It leaves the timer alone, which Menuf and
// tombokFeltoltese have already stopped before they lead here.
void Vexlor::InfoGombmegnyomasaf(bool HeLp) {
    if (puzzle().turning()) return;
    if (HeLp) {
        const std::string SzintMenuHelp = menuHelpDigits(puzzle().code()); // The level's menu-help digits.
        const Action InfoOkGombmegnyomasa = [this] { Menuf(); };           // OK, back to the menu.
        help_.build(layers_.open(Overlay::Help), menuHelpAnimations(SzintMenuHelp), InfoOkGombmegnyomasa);
    } else {
        const int SzintHelp = levelHelpDigit(puzzle().code()); // The level-help digit.
        help_.build(layers_.open(Overlay::Help), {SzintHelp}, [this] { okGombmegnyomasa(); });
    }
}

void Vexlor::Next_Level_Slide() {
    TfNLS.stop();
    // The result comes from the progress as it was before this solve, which levelSolved set aside,
    // so the panel shows the earlier best and not the steps just made. Without an earlier result
    // the best is 0.
    const std::optional<LevelResult> earlier = campaign_.NLSKodmenteni.result(campaign_.Szint);
    const Action next = [this] { NLSPalyavalaszto(); };
    buildCompletePanel(layers_.open(Overlay::CompletePanel), canvas_, widgets_,
                       {.limits = puzzle().limits(),
                        .steps = puzzle().steps(),
                        .best = earlier ? earlier->steps : 0,
                        .replay = [this](const platform::Event& event) { Reset(event); },
                        .levels = [this] { Kodbekeres(); },
                        .next = campaign_.Szint < levelCount() ? next : Action()});
}

} // namespace vexlor
