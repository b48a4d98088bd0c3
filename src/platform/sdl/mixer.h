#pragma once

#include <functional>
#include <memory>

#include "platform/audio.h"

namespace platform::sdl {

/// Plays sounds through SDL_mixer, or stays silent where there is no audio device.
class Mixer : public Audio {
public:
    Mixer();
    ~Mixer() override;

    void play(Sound sound, double volume, std::function<void()> onEnd) override;
    /// Calls back for the playbacks that have ended.
    void poll();

private:
    struct Output;
    std::unique_ptr<Output> output_; ///< Opened by the first sound, so that a muted game does not pay for it.
};

} // namespace platform::sdl
