#pragma once

#include <functional>
#include <span>

namespace platform {

/// The bytes of a WAV file, which must stay for the whole run.
using Sound = std::span<const unsigned char>;

class Audio {
public:
    virtual ~Audio() = default;

    /// Starts a playback over those that are running, at a volume from 0 to 1. `onEnd`, if set, is called on
    /// the main thread once the sound has played out.
    virtual void play(Sound sound, double volume, std::function<void()> onEnd) = 0;
};

} // namespace platform
