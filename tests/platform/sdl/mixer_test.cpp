/*
 * Plays sounds through SDL's disk driver, which writes the mixed output to a file, so that volume
 * and overlap can be measured as numbers without a device. Louder output has a larger sum of
 * magnitudes, and two sums are compared as a ratio. The last test reads the sound data directly.
 */
#include "platform/sdl/mixer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "assets.h"
#include "support/scratch_folder.h"

namespace platform::sdl {
namespace {

using namespace vexlor::assets;

/// Plays the arrival sound once for each volume, all at once, into a file. Returns the sum of the output's
/// magnitudes.
double loudnessOf(const std::vector<double>& volumes) {
    const vexlor::test::ScratchFolder folder;
    const std::string path = folder.path() / "out.raw";
    // SDL reads these variables when audio starts, so they must be set before the mixer exists.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    {
        // The mixer must be gone before the file is read, so it lives in a block of its own.
        Mixer mixer;
        std::size_t ended = 0;
        for (const double volume : volumes) mixer.play(Vexlor_ZeneErkezes, volume, [&] { ++ended; });
        SDL_Delay(400);
        EXPECT_EQ(ended, 0U) << "an end is told only on the thread that polls";
        // Waits ten seconds at most. The extra poll after the loop would show an end that is told
        // twice.
        for (int wait = 0; wait < 1000 && ended < volumes.size(); ++wait) {
            mixer.poll();
            SDL_Delay(10);
        }
        mixer.poll();
        EXPECT_EQ(ended, volumes.size());
    }
    std::ifstream file(path, std::ios::binary);
    double sum = 0;
    for (std::int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), 2);) sum += std::abs(sample);
    return sum;
}

TEST(Mixer, PlaybacksOverlapAndHaveTheirOwnVolumes) {
    const double full = loudnessOf({1});
    ASSERT_GT(full, 0);
    EXPECT_NEAR(loudnessOf({0.25}) / full, 0.25, 0.01);
    // More at once than a mixer has channels to begin with; the silent ones must not mute the first.
    std::vector<double> volumes(12);
    volumes[0] = 0.5;
    EXPECT_NEAR(loudnessOf(volumes) / full, 0.5, 0.01);
}

TEST(Mixer, IsSilentWithoutADevice) {
    // No driver has this name, so audio cannot start. play() must then do nothing, and above all
    // must not report an end.
    SDL_setenv("SDL_AUDIODRIVER", "none of them", 1);
    Mixer mixer;
    mixer.play(Vexlor_Zene, 1, [] { FAIL() << "the music would restart for ever"; });
    mixer.poll();
}

TEST(Sounds, BeginAndEndInSilenceSoThatNothingClicks) {
    constexpr std::size_t kHeader = 44;
    for (const Sound sound : {Vexlor_Zene, Vexlor_ZeneHiba, Vexlor_ZeneErkezes, Vexlor_ZeneMegoldva}) {
        std::vector<std::int16_t> samples((sound.size() - kHeader) / 2);
        // The data are bytes with no promise of alignment for 16-bit values, so they are copied
        // and not cast.
        std::memcpy(samples.data(), sound.data() + kHeader, samples.size() * 2);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        // Without a loud sample somewhere, a sound of nothing but zeros would pass.
        EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 4000);
    }
}

} // namespace
} // namespace platform::sdl
