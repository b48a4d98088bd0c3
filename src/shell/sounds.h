#pragma once

#include <functional>

#include "platform/audio.h"
#include "platform/store.h"

namespace vexlor {

/// The music and the three effects. Each asks the store, as it is about to start, whether sound is on.
class Sounds {
public:
    Sounds(platform::Audio& audio, const platform::Store& store) : audio_(audio), store_(store) {}

    /// The background music. It starts itself again at its end.
    void HatterHang();
    /// The error sound.
    void HangHiba();
    /// The arrival sound.
    void ErkezesHang();
    /// The solved sound.
    void MegoldvaHang();

private:
    bool Mute() const;
    void play(platform::Sound sound, double volume, std::function<void()> onEnd = {});

    platform::Audio& audio_;
    const platform::Store& store_;
};

} // namespace vexlor
