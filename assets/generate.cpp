// Composes the sounds, draws the image, and writes them with the two fonts as one C++ source file.
//
//     generate <button font> <label font> <output>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Bytes = std::string;

constexpr int kSampleRate = 22050;

struct Voice {
    double attack;                   ///< Seconds to full level.
    double decay;                    ///< How fast the level falls, per second.
    std::array<double, 5> harmonics; ///< The level of each.
};

constexpr Voice kBell{0.004, 4, {1, 0.3, 0.1, 0.05, 0}};
constexpr Voice kPad{0.9, 0.4, {1, 0.2, 0.05, 0, 0}};
constexpr Voice kKnock{0.002, 35, {1, 0.4, 0.2, 0, 0}};
constexpr Voice kBuzz{0.005, 6, {1, 0, 0.5, 0, 0.3}};

class Track {
public:
    explicit Track(double seconds) : samples_(static_cast<std::size_t>(seconds * kSampleRate)) {}

    /// `pitch` counts semitones, with middle C at 60. Every note begins and ends at level 0, so none clicks.
    void play(const Voice& voice, int pitch, double start, double length, double level) {
        const double frequency = 440 * std::exp2((pitch - 69) / 12.0);
        const auto first = static_cast<std::size_t>(start * kSampleRate);
        for (std::size_t i = 0; static_cast<double>(i) < length * kSampleRate; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double release = std::min(1.0, (length - t) / (length / 3));
            const double envelope = std::min(1.0, t / voice.attack) * std::exp(-voice.decay * t) * release;
            double wave = 0;
            for (int h = 0; h < std::ssize(voice.harmonics); ++h) {
                wave += voice.harmonics[h] * std::sin(2 * std::numbers::pi * frequency * (h + 1) * t);
            }
            samples_.at(first + i) += level * envelope * wave;
        }
    }

    /// As a 16-bit mono WAV file whose loudest sample is at `peak`.
    Bytes wav(double peak) const {
        double loudest = 0;
        for (const double sample : samples_) loudest = std::max(loudest, std::abs(sample));
        Bytes data;
        for (const double sample : samples_) data += word(std::lround(sample / loudest * peak * 32767), 2);

        const Bytes format = word(1, 2) + word(1, 2) + word(kSampleRate, 4) + word(2L * kSampleRate, 4) +
                             word(2, 2) + word(16, 2);
        return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
    }

private:
    static Bytes word(long value, int size) {
        Bytes bytes;
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
        return bytes;
    }

    static Bytes chunk(const char* tag, const Bytes& body) { return tag + word(std::ssize(body), 4) + body; }

    std::vector<double> samples_;
};

/// Four slow chords with a bell wandering over them. The last dies away, so the loop joins in silence.
Bytes music() {
    constexpr double kBar = 4;
    constexpr std::array<std::array<int, 4>, 4> kChords{
        {{48, 55, 64, 71}, {45, 52, 60, 67}, {41, 53, 60, 64}, {43, 55, 62, 69}}};
    constexpr std::array kArpeggio{1, 2, 3, 2, 3, 1};

    Track track(kBar * kChords.size() + 0.01);
    double start = 0;
    for (const auto& chord : kChords) {
        for (const int pitch : chord) track.play(kPad, pitch, start, kBar, 0.5);
        for (int beat = 0; beat < std::ssize(kArpeggio); ++beat) {
            track.play(kBell, chord[kArpeggio[beat]] + 12, start + beat * 0.5, 1.5, 0.6);
        }
        start += kBar;
    }
    return track.wav(0.9);
}

/// Two low buzzes, falling.
Bytes errorSound() {
    Track track(0.3);
    track.play(kBuzz, 52, 0, 0.11, 1);
    track.play(kBuzz, 47, 0.13, 0.16, 1);
    return track.wav(0.25);
}

/// A wooden knock.
Bytes arrivalSound() {
    Track track(0.15);
    track.play(kKnock, 67, 0, 0.14, 1);
    return track.wav(0.7);
}

/// A rising chime.
Bytes solvedSound() {
    Track track(1.3);
    double start = 0;
    for (const int pitch : {72, 76, 79, 84}) {
        track.play(kBell, pitch, start, 0.9, 1);
        start += 0.11;
    }
    return track.wav(0.95);
}

/// Three sectors in the colours of the rating cube, as a PPM file.
Bytes image() {
    constexpr int kHalf = 16;
    Bytes ppm = "P6 32 32 255\n";
    for (int y = -kHalf; y < kHalf; ++y) {
        for (int x = -kHalf; x < kHalf; ++x) {
            ppm += 2 * y < -std::abs(x) ? "\xEE\x81\x01" : x < 0 ? "\xFF\xD5\x01" : "\x3C\x72\xB8";
        }
    }
    return ppm;
}

Bytes contentsOf(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void define(std::ostream& out, const std::string& name, const Bytes& bytes) {
    out << "static const unsigned char " << name << "_bytes[] = \"" << std::oct;
    for (const char byte : bytes) out << '\\' << +static_cast<unsigned char>(byte);
    out << std::dec << "\";\nconst File " << name << '{' << name << "_bytes, " << bytes.size() << "};\n";
}

} // namespace

int main(int argc, char** argv) {
    const Bytes buttonFont = argc == 4 ? contentsOf(argv[1]) : "";
    const Bytes labelFont = argc == 4 ? contentsOf(argv[2]) : "";
    if (buttonFont.empty() || labelFont.empty()) {
        std::cerr << "usage: generate <button font> <label font> <output>\n";
        return 1;
    }

    std::ofstream out(argv[3]);
    out << "#include \"assets.h\"\nnamespace vexlor::assets {\n";
    define(out, "Vexlor_MyFont", buttonFont);
    define(out, "Vexlor_MyKFont", labelFont);
    define(out, "Vexlor_Zene", music());
    define(out, "Vexlor_ZeneHiba", errorSound());
    define(out, "Vexlor_ZeneErkezes", arrivalSound());
    define(out, "Vexlor_ZeneMegoldva", solvedSound());
    define(out, "Vexlor_PhotoImage", image());
    out << "}\n";
    return out.flush() ? 0 : 1;
}
