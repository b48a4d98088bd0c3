/*
 * Checks that writing to a Store either replaces an entry whole or leaves the old value, even if
 * the process dies halfway. An entry is a file named by its key in the store's folder; a new value
 * goes into a draft beside it, which is then renamed over it. FileCalls lets a test replace one
 * system call of that path with a failure or a kill, while the others stay real.
 */
#include "platform/store.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "support/scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

enum class Step { Write, Fsync, Close, Rename };

/// The real calls, but for one step, at which `mishap` strikes. A write gets one byte through first.
FileCalls mishapAt(Step step, const std::function<int()>& mishap) {
    FileCalls calls;
    switch (step) {
    case Step::Write:
        calls.write = [mishap](int file, const void* bytes, std::size_t) {
            // The file offset tells the calls apart. At 0 the real write puts down one byte, so
            // the store has to call again for the rest, and that call meets the mishap with a
            // partial draft on disk.
            return lseek(file, 0, SEEK_CUR) == 0 ? write(file, bytes, 1) : mishap();
        };
        break;
    case Step::Fsync: calls.fsync = [mishap](int) { return mishap(); }; break;
    // The file is really closed first, so no descriptor leaks; 0 + -1 then reports the failure.
    case Step::Close: calls.close = [mishap](int file) { return close(file) + mishap(); }; break;
    case Step::Rename: calls.rename = [mishap](const char*, const char*) { return mishap(); }; break;
    }
    return calls;
}

class StoreTest : public testing::Test {
protected:
    vexlor::test::ScratchFolder home;
    Store store{home.path(), "game"};
};

TEST_F(StoreTest, KeepsOnePlainFilePerEntry) {
    EXPECT_EQ(store.read("Kod"), std::nullopt);
    ASSERT_TRUE(store.write("Kod", "first"));
    ASSERT_TRUE(store.write("Kod", "new"));
    std::ofstream(home.path() / "game/Mute") << "0\n\n";
    const Store other(home.path(), "other");
    other.write("Kod", "");

    EXPECT_EQ(store.read("Kod"), "new");
    // One newline at the end is dropped, and no more than one.
    EXPECT_EQ(store.read("Mute"), "0\n");
    store.clear();
    EXPECT_EQ(store.read("Mute"), std::nullopt);
    // An empty entry reads as an empty text, not as a missing one, and clearing one store leaves
    // its neighbour alone.
    EXPECT_EQ(other.read("Kod"), "");
}

TEST_F(StoreTest, FailsWhereItCannotMakeItsFolderOrItsDraft) {
    std::ofstream(home.path() / "file") << "in the way";
    EXPECT_FALSE(Store(home.path(), "file").write("Kod", "new"));

    store.write("Kod", "old");
    // A folder with the draft's name keeps the draft from being opened.
    fs::create_directory(home.path() / "game/Kod.new");
    EXPECT_FALSE(store.write("Kod", "new"));
    EXPECT_EQ(store.read("Kod"), "old");
}

TEST_F(StoreTest, KeepsAnOldValueThatItCouldNotRead) {
    // A folder in the entry's place cannot be read as a file by anyone, whereas file permissions
    // would not stop root.
    fs::create_directories(home.path() / "game/Kod/unreadable even for root");
    EXPECT_EQ(store.read("Kod"), std::nullopt);
    store.write("Kod", "new");
    // The second write must not set "new" aside as well, since that would replace what was kept in
    // Kod.unread.
    store.write("Kod", "newer");
    EXPECT_EQ(store.read("Kod"), "newer");
    EXPECT_TRUE(fs::exists(home.path() / "game/Kod.unread/unreadable even for root"));
}

class StoreStep : public StoreTest, public testing::WithParamInterface<Step> {};

TEST_P(StoreStep, ThatFailsLeavesTheOldValueAndSaysWhy) {
    store.write("Kod", "old");
    const Store failing(home.path(), "game", mishapAt(GetParam(), [] {
                            errno = ENOSPC;
                            return -1;
                        }));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(failing.write("Kod", "new"));
    // The reason comes from errno, so it has to survive the clean-up that follows the failed call.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "cannot write " + (home.path() / "game/Kod").string() + ": No space left on device\n");
    EXPECT_EQ(store.read("Kod"), "old");
    // Only the entry itself is left; the draft has been removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.path() / "game"), {}), 1);
}

TEST_P(StoreStep, ThatIsKilledLeavesTheOldValueAndHindersNoLaterWrite) {
    store.write("Kod", "old");
    const Store doomed(home.path(), "game", mishapAt(GetParam(), [] { return std::raise(SIGKILL); }));
    // The write runs in a child process but on the same folder, so its draft stays behind. It may
    // be longer than "new", and a later write that did not empty it first would leave the tail in
    // the entry.
    EXPECT_EXIT(doomed.write("Kod", "a long new value"), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(store.read("Kod"), "old");
    store.write("Kod", "new");
    EXPECT_EQ(store.read("Kod"), "new");
}

INSTANTIATE_TEST_SUITE_P(Each, StoreStep,
                         testing::Values(Step::Write, Step::Fsync, Step::Close, Step::Rename));

} // namespace
} // namespace platform
