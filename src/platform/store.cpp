/*
 * Keeps each entry as one plain file and replaces it by writing a draft beside it, flushing that
 * to disk and renaming it over the entry. A failure before the rename therefore touches only the
 * draft. Errors travel up as error codes, which write and clear turn into a line on stderr, while
 * a failed read is just an empty optional.
 */
#include "platform/store.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <utility>

namespace platform {
namespace fs = std::filesystem;
namespace {

/// Far more than is ever written; the rest of a longer file is not read.
constexpr std::uintmax_t kLongestEntry = 1 << 20;

// Owns one file descriptor. The number -1 means that it owns none, because the open failed or
// because release handed the descriptor on.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }

    int get() const { return number_; }
    int release() { return std::exchange(number_, -1); }

private:
    int number_;
};

// To be called straight after the failing call, before another one can change errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(const fs::path& path, std::string_view bytes, const FileCalls& calls) {
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.get() < 0) return lastError();
    while (!bytes.empty()) {
        const ssize_t written = calls.write(file.get(), bytes.data(), bytes.size());
        // An interrupted write is tried again, and a short one goes on behind the bytes taken: if
        // 4 of 10 are written, the next round offers the other 6.
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    // Closing can report a late write error, so its result counts too. The release comes first, so
    // that the destructor does not close the same number twice; if fsync fails, the destructor
    // does the closing.
    if (calls.fsync(file.get()) != 0 || calls.close(file.release()) != 0) return lastError();
    return {};
}

void report(std::string_view action, const fs::path& path, const std::error_code& error) {
    std::cerr << "cannot " << action << ' ' << path.string() << ": " << error.message() << '\n';
}

} // namespace

Store::Store(const fs::path& home, std::string_view name, FileCalls calls)
    : folder_(home / name), calls_(std::move(calls)) {}

std::optional<std::string> Store::read(std::string_view entry) const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(folder_ / entry, error);
    if (error) return std::nullopt;

    std::string value(std::min(size, kLongestEntry), '\0');
    std::ifstream file(folder_ / entry, std::ios::binary);
    // Asks for exactly the size measured above, so a file that has shrunk since then counts as
    // unreadable. An empty file gives an empty text, not a null result.
    if (!file.read(value.data(), std::ssize(value))) return std::nullopt;
    if (value.ends_with('\n')) value.pop_back();
    return value;
}

bool Store::write(std::string_view entry, std::string_view value) const {
    const std::error_code error = replace(entry, value);
    if (error) report("write", folder_ / entry, error);
    return !error;
}

std::error_code Store::replace(std::string_view entry, std::string_view value) const {
    const fs::path file = folder_ / entry;
    std::error_code error;
    fs::create_directories(folder_, error);
    // Whoever writes could not see what this would replace, and it may be worth more.
    if (!error && fs::exists(file, error) && !read(entry))
        fs::rename(file, fs::path(file) += ".unread", error);
    if (error) return error;

    // The draft of an entry "a" is "a.new" in the same folder, so that the rename can swap it in
    // as one step.
    const fs::path draft = fs::path(file) += ".new";
    error = writeToDisk(draft, value, calls_);
    if (!error && calls_.rename(draft.c_str(), file.c_str()) != 0) error = lastError();
    // The error is already held in a variable, so a failing unlink cannot overwrite the reason
    // that is returned.
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }

    // Makes the rename itself last. The new value is in place whether or not the file system can do this.
    if (const Descriptor folder(folder_, O_RDONLY); folder.get() >= 0) ::fsync(folder.get());
    return {};
}

// A folder that was never made is no error: there is simply nothing to remove.
void Store::clear() const {
    std::error_code error;
    fs::remove_all(folder_, error);
    if (error) report("clear", folder_, error);
}

} // namespace platform
