#include "engine/rules/scrambler.h"

#include <cstdint>
#include <utility>

namespace vexlor::ProgressScrambler {
namespace {

// These three are the stored format: changing one makes every player's progress unreadable.
constexpr std::int64_t Kodhozkod = 738'291'647;     ///< The key constant.
constexpr std::string_view kLetters = "QDXKAUHNZF"; ///< For the digits 0 to 9.
constexpr std::string_view kLegacyLetters = "MBTG"; ///< For the digits 0 to 3.

constexpr int kAlphabet = 26;

bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

/// Shifts letters round the alphabet, each by its digit of the key that a salt letter gives.
class KeyStream {
public:
    explicit KeyStream(char salt) : key_(std::to_string(Kodhozkod * salt)) {}

    char shift(char letter, int direction) {
        const int digit = key_[position_++ % key_.size()] - '0';
        return static_cast<char>('A' + (letter - 'A' + kAlphabet + direction * digit) % kAlphabet);
    }

private:
    std::string key_;
    std::size_t position_ = 0;
};

/// Decodes up to the first character that stands for no digit.
std::string unscramble(std::string_view body, char salt, std::string_view letters) {
    KeyStream key(salt);
    std::string digits;
    for (const char c : body) {
        const std::size_t digit = isCapital(c) ? letters.find(key.shift(c, -1)) : std::string_view::npos;
        if (digit == std::string_view::npos) break;
        digits += static_cast<char>('0' + digit);
    }
    return digits;
}

std::string decode(std::string_view text, std::string_view letters) {
    if (text.size() < 2) return {};
    const std::string_view body = text.substr(0, text.size() - 1);
    std::string digits = isCapital(text.back()) ? unscramble(body, text.back(), letters) : "";
    if (digits.size() == body.size()) return digits;

    // A text that was cut off or added to no longer ends in its salt. The right one reads furthest.
    for (char salt = 'A'; salt <= 'Z'; ++salt) {
        std::string attempt = unscramble(text, salt, letters);
        if (attempt.starts_with('1') && attempt.size() > digits.size()) digits = std::move(attempt);
    }
    return digits;
}

} // namespace

std::string encodeProgress(const ProgressDigits& digits, double random) {
    const char salt = static_cast<char>('A' + static_cast<int>(kAlphabet * random));
    KeyStream key(salt);
    std::string text;
    for (const char digit : digits) text += key.shift(kLetters[digit - '0'], 1);
    return text + salt;
}

ProgressDigits decodeProgress(std::string_view text) {
    return decode(text, kLetters);
}

std::string decodeLegacyProgress(std::string_view text) {
    return decode(text, kLegacyLetters);
}

} // namespace vexlor::ProgressScrambler
