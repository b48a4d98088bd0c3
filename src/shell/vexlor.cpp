/*
 * Joins the puzzle engine, the board's view, the screens, the sounds and the saved progress into
 * one running game. The constructor wires platform events to their handlers, loads the current
 * level and opens the menu over it. From then on the frame signal drives the animations, while
 * input goes to the view, the engine or an overlay. The move handlers update score, sound and
 * progress, and a solved level leads through the tick or a timer to the complete panel.
 */
#include "shell/vexlor.h"

#include <algorithm>
#include <chrono>
#include <string_view>

namespace vexlor {
namespace {

using platform::Event;
using platform::EventType;
using platform::Key;
using platform::KeyEvent;

// The tick moves by frames and not by elapsed time, so this also sets its speed: its fly-in of 19
// frames lasts 19 / 25 = 0.76 seconds.
constexpr int frameR = 25; ///< Frames a second.
constexpr std::chrono::seconds kPanelDelay{10};
// This store also holds the Mute entry that Sounds reads; under another name neither that nor the
// progress would be found.
constexpr std::string_view kStoreName = "vexlor_szintek_new";
constexpr std::string_view kLegacyStoreName = "vexlor_szintek";

} // namespace

// Members are built in the order the class declares them, and later ones need earlier ones: store_
// serves saved_ and sounds_, and layers_ must exist before its board goes to view_, hud_, engine_
// and tick_.
Vexlor::Vexlor(platform::Platform& platform)
    : platform_(platform),
      canvas_(platform.device.screen),
      store_(platform.device.storeHome, kStoreName),
      saved_(store_, platform.random),
      campaign_(saved_, platform::Store(platform.device.storeHome, kLegacyStoreName)),
      sounds_(platform.audio, store_),
      layers_(platform.stage, canvas_),
      widgets_(platform.random, layers_, !platform.device.gestures.empty()),
      view_(platform.pointer, layers_.board()),
      hud_(layers_.board(), canvas_, widgets_, view_, hudActions()),
      engine_(layers_.board(), canvas_, view_, widgets_.Mobil, *this),
      tick_(layers_.board(), canvas_, widgets_, [this] { Next_Level_Slide(); }),
      levelSelect_(canvas_, widgets_, levelSelectActions()),
      help_(canvas_, widgets_, sounds_),
      TfNLS(platform.clock, kPanelDelay) {
    platform.frameRate = frameR;
    platform.touchInput = widgets_.Mobil ? platform::TouchInput::Gestures : platform::TouchInput::Points;
    listenToBoard();
    listenToStage();
    layers_.updateSize();
    sounds_.HatterHang();
    // The level is loaded before the menu opens, since Menuf asks the puzzle whether it is
    // turning. Quiet keeps the level's help from opening.
    tombokFeltoltese(Load::Quiet);
    Menuf();
}

void Vexlor::listenToBoard() {
    platform::Container& board = layers_.board();
    for (const EventType gesture : platform_.device.gestures) {
        if (gesture == EventType::Rotate)
            board.on(gesture, [this](const Event& event) { view_.rotObj(event); });
        if (gesture == EventType::Zoom)
            board.on(gesture, [this](const Event& event) { view_.scaleObj(event); });
    }
    board.on(EventType::Press, [this](const Event& event) { alaplapoverEsemeny(event); });
    board.on(EventType::Over, [this](const Event& event) { engine_.alaplapoverEsemenyHiba(event); });
    const auto alaplapoutEsemeny = [this] { view_.endDrag(); }; // The pointer leaves the base board.
    board.on(EventType::RollOut, doing(alaplapoutEsemeny));
    board.on(EventType::TouchEnd, doing([this] { alaplapoutEsemenyuj(); }));

    // A press must not outlive its button, wherever that is let go, or a face would roll at a mere hover.
    platform_.stage.root().on(EventType::Release, doing([this] { alaplapoutEsemenyuj(); }));
    // Nor may an overlay that opens over a held face count as the pointer leaving it.
    layers_.opened.listen([this] { engine_.disarm(); });
}

void Vexlor::listenToStage() {
    platform::Stage& stage = platform_.stage;
    stage.resized.listen([this] { layers_.updateSize(); });
    stage.frame.listen([this] { enterframeEsemeny(); });
    stage.keyDown.listen([this](const KeyEvent& event) { NagyitasFugveny(event); }, 1);
    stage.keyUp.listen([this](const KeyEvent&) { view_.Shiftki(); }, 1);
    if (platform_.device.architecture == "ARM") {
        stage.keyDown.listen([this](const KeyEvent& event) { handleKeys(event); });
    }
}

void Vexlor::enterframeEsemeny() {
    const bool Helpb = layers_.isOpen(Overlay::Help); // Help plays exactly while its screen is open.
    if (Helpb) help_.HelpForgatasa();
    engine_.runFrame();
    if (puzzle().solved()) tick_.Pipamozgatas();
}

// The keys act whatever overlay is open.
void Vexlor::NagyitasFugveny(const KeyEvent& event) {
    // The view hears the key before the shortcuts do, with or without Ctrl. Ctrl+L is the only
    // Ctrl shortcut here, so Ctrl+R does not reach Resetgomb.
    view_.keyDown(event);
    if (event.modifiers.ctrl) {
        if (event.key == Key::L) HelpKiir();
        return;
    }
    switch (event.key) {
    case Key::L: return Kodbekeres();
    case Key::R: return Resetgomb();
    case Key::P: return rpvgomb();
    case Key::Enter: return layers_.close();
    default: return;
    }
}

void Vexlor::handleKeys(const KeyEvent& event) {
    if (event.key == Key::Menu) {
        widgets_.Quitablak = true;
        Menuf();
    } else if (event.key == Key::Back) {
        // The first Back opens the dialog; another, with the dialog still open, asks to exit just
        // as YES does.
        if (layers_.isOpen(Overlay::Quit)) platform_.exitRequested = true;
        openQuitDialog();
    }
}

void Vexlor::alaplapoverEsemeny(const Event& event) {
    // A press on a face does not drag the view, and neither does one made while an overlay is
    // open.
    if (isFaceClip(*event.target) || layers_.anyOpen()) return;
    engine_.disarm();
    view_.beginDrag();
}

void Vexlor::alaplapoutEsemenyuj() {
    view_.endDrag();
    engine_.disarm();
    // A swipe in the level select sets this flag, and while it is set a press arms no tile;
    // letting go makes the tiles answer again.
    widgets_.Swipevan = false;
}

// The timer and the tick belong to the level being left, so both go before the new one loads. The
// texts come after the load because they read the new puzzle's limits and steps.
void Vexlor::tombokFeltoltese(Load load) {
    const int level = campaign_.Szint;
    TfNLS.stop();
    tick_.hide();
    engine_.load(level);
    hud_.showLevel(level, puzzle().limits(), saved_.current().result(level));
    hud_.showScore(puzzle());

    const bool hasHelp = levelHelpDigit(puzzle().code()) != 0;
    // Help opens by itself only above the highest solved level: with 4 solved, level 5 may show it
    // and level 4 does not.
    if (load == Load::WithHelp && hasHelp && level > campaign_.MegoldottSzintekSzama)
        InfoGombmegnyomasaf(false);
}

void Vexlor::moveStarted() {
    campaign_.settle();
    hud_.showScore(puzzle());
}

void Vexlor::moveRefused() {
    sounds_.HangHiba();
}

void Vexlor::moveEnded() {
    hud_.showScore(puzzle());
    sounds_.ErkezesHang();
}

void Vexlor::levelSolved() {
    // Solving an old level again must not lower the count: level 3 with 7 solved leaves 7.
    campaign_.MegoldottSzintekSzama = std::max(campaign_.MegoldottSzintekSzama, campaign_.Szint);
    sounds_.MegoldvaHang();

    Progress progress = saved_.current();
    // Set aside before the new result is recorded, because the complete panel takes the earlier
    // best from this copy.
    campaign_.NLSKodmenteni = progress;
    progress.record(campaign_.Szint, {puzzle().rating(), puzzle().steps()});
    saved_.writeProgress(progress);

    tick_.show();
    const auto completeHandler = [this] { Next_Level_Slide(); };
    // A click on the tick opens the same panel sooner, and Next_Level_Slide then stops this timer
    // so that the panel does not open twice.
    TfNLS.start(completeHandler);
}

} // namespace vexlor
