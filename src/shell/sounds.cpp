#include "shell/sounds.h"

#include <utility>

#include "assets.h"

namespace vexlor {
namespace {

constexpr double HangeroHatter = 0.1;   ///< The volume of the music.
constexpr double HangeroHiba = 1;       ///< The volume of the error sound.
constexpr double HangeroErkezes = 0.5;  ///< The volume of the arrival sound.
constexpr double HangeroMegoldva = 0.2; ///< The volume of the solved sound.

} // namespace

void Sounds::HatterHang() {
    const auto soundCompleteHandler = [this] { HatterHang(); };
    play(assets::Vexlor_Zene, HangeroHatter, soundCompleteHandler);
}

void Sounds::HangHiba() {
    play(assets::Vexlor_ZeneHiba, HangeroHiba);
}

void Sounds::ErkezesHang() {
    play(assets::Vexlor_ZeneErkezes, HangeroErkezes);
}

void Sounds::MegoldvaHang() {
    play(assets::Vexlor_ZeneMegoldva, HangeroMegoldva);
}

// On purpose, the game is silent until the player writes this entry by hand.
bool Sounds::Mute() const {
    return store_.read("Mute").value_or("1") == "1";
}

void Sounds::play(platform::Sound sound, double volume, std::function<void()> onEnd) {
    if (!Mute()) audio_.play(sound, volume, std::move(onEnd));
}

} // namespace vexlor
