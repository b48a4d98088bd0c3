/*
 * Keeps each request to play in order and makes no sound, so a test can count playbacks and call
 * onEnd itself to end one.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/audio.h"

namespace vexlor::test {

struct RecordingAudio : platform::Audio {
    struct Playback {
        platform::Sound sound;
        double volume;
        std::function<void()> onEnd;
    };

    void play(platform::Sound sound, double volume, std::function<void()> onEnd) override {
        played.push_back({sound, volume, std::move(onEnd)});
    }

    int count(platform::Sound sound) const {
        int times = 0;
        // Sounds are the same if their data has the same address; contents are not compared.
        for (const Playback& playback : played) times += playback.sound.data() == sound.data();
        return times;
    }

    std::vector<Playback> played;
};

} // namespace vexlor::test
