#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// The calls that a write depends on, so that tests can make each of them fail.
struct FileCalls {
    std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
    std::function<int(int)> fsync = ::fsync;
    std::function<int(int)> close = ::close;
    std::function<int(const char*, const char*)> rename = std::rename;
};

/// Named texts that last between runs: one plain file each, in the store's own folder.
class Store {
public:
    /// The store `name` under `home`. Its folder is made by the first write.
    Store(const std::filesystem::path& home, std::string_view name, FileCalls calls = {});

    /// One trailing line feed is dropped, so that an entry can be written with `echo`.
    std::optional<std::string> read(std::string_view entry) const;
    /// All or nothing: on failure the old value stays, and one line on stderr says why. An old value that
    /// cannot be read is kept beside the new one, as "<entry>.unread".
    bool write(std::string_view entry, std::string_view value) const;
    /// Removes every entry.
    void clear() const;

private:
    std::error_code replace(std::string_view entry, std::string_view value) const;

    std::filesystem::path folder_;
    FileCalls calls_;
};

} // namespace platform
