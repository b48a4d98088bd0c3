/*
 * Plays each sound on a channel of its own and calls back from poll(), on the caller's thread,
 * instead of from SDL_mixer's. The first play() opens the device; if that fails, or the sound does
 * not load, play() returns and drops the callback. A callback waiting in endings keeps its channel
 * taken until poll() has run it.
 */
#include "platform/sdl/mixer.h"

#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/handle.h"
#include "platform/sdl/subsystem.h"

namespace platform::sdl {

struct Mixer::Output {
    static constexpr int kSampleRate = 22050;
    static constexpr int kBufferSamples = 1024;

    ~Output() {
        // Chunks must be freed while the mixer is still open. The audio subsystem, declared first,
        // stops last.
        chunks.clear();
        if (open) Mix_CloseAudio();
    }

    Mix_Chunk* chunkOf(Sound sound) {
        // Keyed by the address of the data, so a sound is loaded once; a failed load is tried
        // again next time.
        auto& chunk = chunks[sound.data()];
        if (!chunk)
            chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(sound.data(), static_cast<int>(sound.size())), 1));
        return chunk.get();
    }

    /// A channel that is silent and owes no callback; a new one if need be.
    int freeChannel() {
        int channel = 0;
        while (channel < std::ssize(endings) && (Mix_Playing(channel) || endings[channel])) ++channel;
        if (channel == std::ssize(endings)) {
            endings.emplace_back();
            Mix_AllocateChannels(channel + 1);
        }
        return channel;
    }

    Subsystem audio{SDL_INIT_AUDIO};
    bool open =
        audio.started() && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    std::map<const unsigned char*, Handle<Mix_Chunk, Mix_FreeChunk>> chunks;
    std::vector<std::function<void()>> endings; ///< By channel.
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::play(Sound sound, double volume, std::function<void()> onEnd) {
    if (!output_) output_ = std::make_unique<Output>();
    Mix_Chunk* const chunk = output_->open ? output_->chunkOf(sound) : nullptr;
    if (!chunk) return;

    const int channel = output_->freeChannel();
    // A volume of 0.5 becomes 64 out of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, chunk, 0) >= 0) output_->endings[channel] = std::move(onEnd);
}

void Mixer::poll() {
    if (!output_) return;
    for (int channel = 0; channel < std::ssize(output_->endings); ++channel) {
        // The slot is emptied before the call, since the handler may play another sound on this
        // very channel or add a new one.
        if (output_->endings[channel] && !Mix_Playing(channel))
            std::exchange(output_->endings[channel], nullptr)();
    }
}

} // namespace platform::sdl
