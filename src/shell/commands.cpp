// What Vexlor's buttons and command keys do.

#include "shell/geometry_export.h"
#include "shell/vexlor.h"

namespace vexlor {
namespace {

// Both destroy progress, and Ctrl alone is held in ordinary play, so neither takes a single modifier.
constexpr platform::Modifiers kUnlockKeys{.ctrl = true, .shift = true};
constexpr platform::Modifiers kWipeKeys{.ctrl = true, .shift = true, .alt = true};

} // namespace

Hud::Actions Vexlor::hudActions() {
    const auto onPlayScreen = [this](void (Vexlor::*command)()) -> Action {
        return [this, command] {
            if (!layers_.anyOpen()) (this->*command)();
        };
    };
    const Action Menu = onPlayScreen(&Vexlor::Menuf);
    const Action KodbekeresAlaprol = onPlayScreen(&Vexlor::Kodbekeres); // LEVELS.
    const Action rpv = onPlayScreen(&Vexlor::rpvgomb);                  // RPV.
    return {Menu, KodbekeresAlaprol, [this](const platform::Event& event) { Reset(event); }, rpv};
}

LevelSelect::Actions Vexlor::levelSelectActions() {
    return {.ok = [this] { okGombmegnyomasa(); },
            .turnTo = [this](int page) { Kodbekeresf(page); },
            .choose = [this](int level) { Palyavalasztof(level); },
            .unlock = [this] { Cheet(); },
            .wipe = [this] { Cheetreset(); }};
}

void Vexlor::Palyavalasztof(int level) {
    layers_.close();
    campaign_.settle();
    campaign_.Szint = level;
    tombokFeltoltese(Load::WithHelp);
}

void Vexlor::NLSPalyavalaszto() {
    layers_.close();
    ++campaign_.Szint;
    tombokFeltoltese(Load::WithHelp);
}

// The start-up load is quiet, so the first return to the game loads again to offer the level's help, unless
// the player has made a move by then.
void Vexlor::okGombmegnyomasa() {
    layers_.close();
    if (campaign_.InditasUtaniPalya) Palyavalasztof(campaign_.Szint);
}

void Vexlor::Reset(const platform::Event& event) {
    TfNLS.stop();
    if (!layers_.anyOpen()) {
        if (event.modifiers == kUnlockKeys) return Cheet();
        if (event.modifiers == kWipeKeys) return Cheetreset();
    }
    layers_.close();
    Resetgomb();
}

void Vexlor::Resetgomb() {
    if (!puzzle().turning()) tombokFeltoltese(Load::Quiet);
    if (widgets_.Mobil) hud_.ResetEgerkif();
}

void Vexlor::rpvgomb() {
    view_.reset();
    if (widgets_.Mobil) hud_.rpvEgerkif();
}

void Vexlor::Cheet() {
    saved_.wipe();
    saved_.writeProgress(Progress::unlocked());
    HelpKiir();
}

void Vexlor::Cheetreset() {
    saved_.wipe();
}

void Vexlor::HelpKiir() {
    store_.write("Szintmentes", figureLiteral(puzzle().figure()));
}

} // namespace vexlor
