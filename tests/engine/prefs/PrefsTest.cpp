/*
 * Checks that the Prefs store keeps its values through restarts, crashes, damaged files and a disk
 * that is full or refuses to sync. Setters change values that a writer thread commits to prefs.db,
 * in whole frames marked by EndFrame or when Flush asks for it. The tests therefore look at the
 * result from outside: after a restart, through a second database connection, or after killing a
 * forked process that held the store. Anything the writer does on its own is polled for with
 * Within.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/PrefsDatabase.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <atomic>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using engine::Files;
using engine::Prefs;
using namespace std::chrono_literals;

namespace {

// The store's syncs, and whether the disk refuses them.
std::atomic<int> diskSyncs = 0;
std::atomic<bool> isSyncRefused = false;

int CountedSync(int file) {
    // Read before the count goes up: a test that sees the count clears the flag at once, and a
    // later read could then let through the sync that was to be refused.
    const bool isRefused = isSyncRefused;
    ++diskSyncs;
    if (isRefused) {
        errno = EIO;
        return -1;
    }
    return fdatasync(file);
}

// Polls, as the writer works on a thread of its own.
bool Within(std::chrono::milliseconds limit, const std::function<bool()>& condition) {
    // The condition is tested before the clock, so it gets at least one try even when the limit
    // has passed.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

class PrefsTest : public EngineTest {
protected:
    // Counts the syncs of a store opened from now on.
    void CountSyncs() {
        // The function is set before the restart so that the reopened store uses it, and the count
        // is cleared afterwards to leave out syncs made while closing and opening.
        engine::PrefsDatabase::syncFile = CountedSync;
        Restart();
        diskSyncs = 0;
    }

    Files::Path Database() const { return DataFolder() / "prefs.db"; }

    // Plays in a process of its own, which is then killed; afterwards the store is ours again.
    void PlayAndCrash(const std::function<void()>& play) {
        // Closed before the fork, because a fork copies only the calling thread: the child would
        // have a store without its writer. It also leaves the folder free for the child to open.
        Prefs::Close();
        const pid_t child = fork();
        if (child == 0) {
            Prefs::Open(DataFolder());
            play();
            // This signal cannot be caught, so no destructor or exit handler gets to save
            // anything.
            raise(SIGKILL);
        }
        // The child must be gone before the store is opened here, as a folder in use is refused.
        waitpid(child, nullptr, 0);
        Prefs::Open(DataFolder());
    }
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestart) {
    const Prefs::Table values = {
        {"int", -7},      {"float", 0.05f}, {"whole float", 2.0f},
        {"digits", "12"}, {"empty", ""},    {"'; DROP TABLE prefs", std::string("a\0é", 4)},
    };
    // Values stored before, of the same type and of another.
    Prefs::SetString("digits", "1234");
    // Stored as text first and as a number later, so the new type has to replace the old one along
    // with the value.
    Prefs::SetString("int", "-7");
    Prefs::Flush();
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 0.05f);
    Prefs::SetFloat("whole float", 2.0f);
    Prefs::SetString("digits", "12");
    Prefs::SetString("empty", "");
    Prefs::SetString("'; DROP TABLE prefs", std::string("a\0é", 4));
    Prefs::SetInt("deleted", 1);
    Prefs::Flush();
    // Not flushed, so the restart itself has to carry the deletion to disk.
    Prefs::Delete("deleted");

    Restart();
    EXPECT_EQ(Prefs::All(), values);
    // A value of another type counts as missing: the text "12" is not converted, and the default 3
    // comes back.
    EXPECT_EQ(Prefs::GetInt("digits", 3), 3);
}

TEST_F(PrefsTest, ACrashKeepsWhatWasFlushed) {
    PlayAndCrash([] {
        Prefs::SetInt("flushed", 1);
        Prefs::Flush();
    });
    EXPECT_TRUE(Prefs::Has("flushed"));
}

TEST_F(PrefsTest, ACrashKeepsWholeFramesOlderThanASecondAndNoHalfOfOne) {
    PlayAndCrash([] {
        Prefs::SetInt("coins", 100);
        Prefs::SetInt("items", 0);
        Prefs::EndFrame();
        // Belongs to a frame that never ends. The two seconds give the writer time to commit the
        // frame before it, and that commit must not pick up this 0: what remains is 100 coins and
        // 0 items, not 0 and 0.
        Prefs::SetInt("coins", 0);
        std::this_thread::sleep_for(2s);
        Prefs::SetInt("items", 1);
    });
    EXPECT_EQ(Prefs::GetInt("coins", -1), 100);
    EXPECT_EQ(Prefs::GetInt("items", -1), 0);
}

// A flush that the work asks for, such as a spend's own, does not commit half of it.
TEST_F(PrefsTest, ACrashKeepsAllOrNoneOfWhatIsCommittedTogether) {
    PlayAndCrash([] {
        Prefs::SetInt("tickets", 1);
        Prefs::Flush();
        Prefs::CommitTogether([] {
            Prefs::SetInt("tickets", 0);
            // Reports success although the commit is put off until the work is complete. The kill
            // comes before that, so the ticket is still there and no coins are.
            EXPECT_TRUE(Prefs::Flush());
            Prefs::SetInt("coins", 100);
            raise(SIGKILL);
        });
    });
    EXPECT_EQ(Prefs::GetInt("tickets", -1), 1);
    EXPECT_FALSE(Prefs::Has("coins"));

    // Here the work completes and the kill follows right after it, so both values must be
    // committed by the time CommitTogether returns.
    PlayAndCrash([] {
        EXPECT_TRUE(Prefs::CommitTogether([] {
            Prefs::SetInt("tickets", 0);
            Prefs::Flush();
            Prefs::SetInt("coins", 100);
        }));
    });
    EXPECT_EQ(Prefs::GetInt("tickets", -1), 0);
    EXPECT_EQ(Prefs::GetInt("coins", -1), 100);
}

TEST_F(PrefsTest, FramesAreCommittedWithoutSyncingTheDiskUntilAFlush) {
    CountSyncs();
    // Opens a connection of its own beside the running store, so it sees only what has been
    // committed. A missing value reads as 0, which the loop never stores.
    const auto storedCoins = [this] {
        Prefs::Table stored;
        engine::PrefsDatabase(Database(), engine::PrefsDatabase::Access::ReadWrite)
            .ReadInto(stored);
        return stored.contains("coins") ? std::get<int>(stored.at("coins")) : 0;
    };
    for (int coins = 1; coins <= 3; ++coins) {
        Prefs::SetInt("coins", coins);
        Prefs::EndFrame();
        EXPECT_TRUE(Within(5s, [&] { return storedCoins() == coins; })) << coins;
    }
    EXPECT_EQ(diskSyncs, 0);

    // The sync is made on the writer's thread, hence the polling.
    Prefs::Flush();
    EXPECT_TRUE(Within(5s, [] { return diskSyncs > 0; }));
}

TEST_F(PrefsTest, ASyncThatTheDiskRefusedIsTriedAgain) {
    CountSyncs();
    isSyncRefused = true;
    Prefs::SetInt("coins", 1);
    Prefs::Flush();
    EXPECT_TRUE(Within(5s, [] { return diskSyncs == 1; }));
    isSyncRefused = false;

    // Nothing new to commit: only the refused sync is owed.
    Prefs::Flush();
    EXPECT_TRUE(Within(5s, [] { return diskSyncs == 2; }));
    Prefs::EndFrame();
    EXPECT_EQ(TakeErrors("prefs.db"), 1);
}

TEST_F(PrefsTest, ASecondCopyOnTheFolderIsRefused) {
    Prefs::Close();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    if (other == 0) {
        Prefs::Open(DataFolder());
        // The read below returns 0 only when every write end is closed. The parent closes its own
        // at once, so this close tells it that the child now has the store open.
        close(ready[1]);
        // Holds the store until the parent kills this process, which has to free the folder again.
        pause();
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 0);

    EXPECT_THROW(Prefs::Open(DataFolder()), engine::DataFolderInUse);
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    EXPECT_NO_THROW(Prefs::Open(DataFolder()));
}

TEST_F(PrefsTest, EachDamagedDatabaseIsSetAsideUntouched) {
    // Long enough that cutting the file at 9000 bytes loses part of it.
    Prefs::SetString("save", std::string(20000, 'x'));
    Prefs::Close();
    const std::string truncated = Files::Read(Database()).substr(0, 9000);

    int number = 0;
    for (const std::string& damaged : {truncated, std::string(5000, '?')}) {
        // The store is already closed on the first pass; on the second this closes the one that
        // the restart opened.
        Prefs::Close();
        Files::Write(Database(), damaged);
        Prefs::Open(DataFolder());
        EXPECT_EQ(TakeErrors("is damaged"), 1);
        // The number goes from 1 to 2, so the second damaged file does not overwrite the first.
        EXPECT_EQ(Files::Read(DataFolder() / fmt::format("prefs.db.damaged-{}", ++number)),
                  damaged);

        Prefs::SetInt("fresh", number);
        Restart();
        EXPECT_EQ(Prefs::GetInt("fresh"), number);
    }
}

TEST_F(PrefsTest, AFullDiskIsReportedOnceAndLosesNothingWhenItHasRoomAgain) {
    {
        const FullDisk fullDisk;
        Prefs::SetInt("first", 1);
        Prefs::SetInt("second", 1);
        EXPECT_FALSE(Prefs::Flush());
        // Changed between two failed flushes: the newest value has to be the one stored later, and
        // the second failure must not be reported again.
        Prefs::SetInt("second", 2);
        EXPECT_FALSE(Prefs::Flush());
    }
    EXPECT_EQ(TakeErrors("prefs.db"), 1);
    Restart();
    EXPECT_EQ(Prefs::All(), (Prefs::Table{{"first", 1}, {"second", 2}}));
}

TEST_F(PrefsTest, StartingOnAFullDiskStillLoadsTheSave) {
    Prefs::SetInt("coins", 5);
    Prefs::Close();
    {
        const FullDisk fullDisk;
        Prefs::Open(DataFolder());
    }
    EXPECT_GE(TakeErrors("cannot be saved"), 1);
    EXPECT_EQ(Prefs::GetInt("coins"), 5);

    // The store that was opened on the full disk has to save again without being reopened first.
    Prefs::SetInt("coins", 6);
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 6);
}

} // namespace
