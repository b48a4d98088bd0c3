#pragma once

#include "engine/engine.h"
#include "shell/campaign.h"
#include "shell/help_screen.h"
#include "shell/hud.h"
#include "shell/level_select.h"
#include "shell/tick_mark.h"

namespace vexlor {

/// The game. It owns all state for the whole run and wires the parts to each other and to the platform,
/// which must not deliver events once it is gone.
class Vexlor final : EngineListener {
public:
    explicit Vexlor(platform::Platform& platform);
    Vexlor(const Vexlor&) = delete;
    Vexlor& operator=(const Vexlor&) = delete;

    const Puzzle& puzzle() const { return engine_.puzzle(); }
    const View& view() const { return view_; }

private:
    enum class Load { Quiet, WithHelp };

    // vexlor.cpp: input, the frame, and the course of a level.
    void listenToBoard();
    void listenToStage();
    void enterframeEsemeny();                              ///< One frame.
    void NagyitasFugveny(const platform::KeyEvent& event); ///< The keyboard.
    void handleKeys(const platform::KeyEvent& event);      ///< A device's Back and Menu keys.
    void alaplapoverEsemeny(const platform::Event& event); ///< A press on the base board.
    void alaplapoutEsemenyuj();                            ///< A release, or the end of a touch.
    void tombokFeltoltese(Load load);                      ///< Loads the current level.
    void moveStarted() override;
    void moveRefused() override;
    void moveEnded() override;
    void levelSolved() override;

    // screens.cpp: opening the overlays.
    void Menuf(); ///< The main menu.
    void openQuitDialog();
    void Kodbekeres();                   ///< The level-select screen, at the current level's page.
    void Kodbekeresf(int page);          ///< The level-select screen.
    void InfoGombmegnyomasaf(bool HeLp); ///< The help screen: the menu's help if `HeLp`, else the level's.
    void Next_Level_Slide();             ///< The level-complete panel.

    // commands.cpp: what the buttons and keys do.
    Hud::Actions hudActions();
    LevelSelect::Actions levelSelectActions();
    void Palyavalasztof(int level);           ///< Plays a level that the player chose.
    void NLSPalyavalaszto();                  ///< NEXT.
    void okGombmegnyomasa();                  ///< CONTINUE and OK: back to the game.
    void Reset(const platform::Event& event); ///< RESET and REPLAY.
    void Resetgomb();                         ///< Restarts the level.
    void rpvgomb();                           ///< Resets the point of view.
    void Cheet();                             ///< For developers: opens every level.
    void Cheetreset();                        ///< For developers: wipes the store.
    void HelpKiir();                          ///< For developers: exports the working figure.

    platform::Platform& platform_;
    const Canvas canvas_;
    platform::Store store_;
    SavedProgress saved_;
    Campaign campaign_;
    Sounds sounds_;
    Layers layers_;
    Widgets widgets_;
    View view_;
    Hud hud_;
    Engine engine_;
    TickMark tick_;
    LevelSelect levelSelect_;
    HelpScreen help_;
    platform::Timer TfNLS; ///< Opens the level-complete panel a while after a solve.
};

} // namespace vexlor
