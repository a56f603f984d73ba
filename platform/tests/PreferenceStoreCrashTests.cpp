// Kills a process that is saving profiles and checks what the file holds afterwards.
//
// The test forks, so it must run while the test process has a single thread: GoogleTest runs tests
// on the main thread and starts none of its own, and nothing before this test in this binary may
// leave a thread running (the test checks and fails otherwise). The child never returns into
// GoogleTest: it ends with _exit or by the signal.

#include "platform/prefs/SqlitePreferenceStore.h"

#include "engine/core/Random.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace platform {
namespace {

using testkit::TempDirectory;

constexpr int kStringKeys = 18;
constexpr int kKills = 30;
// About as long as a few saves take in a debug build.
constexpr int kMaxSpin = 2'000'000;

std::string StringKey(int index) { return "LD-Profile" + std::to_string(index); }

// Values of one profile, all derived from its counter; lengths vary so saves touch varying pages.
std::string StringValue(int counter, int index) {
    const auto padding = static_cast<std::size_t>((counter * 37 + index * 101) % 3000);
    return std::to_string(counter) + ":" + std::to_string(index) + ":" + std::string(padding, 'a' + index % 26);
}

float FloatValue(int counter) { return static_cast<float>(counter) * 0.5f; }

void WriteProfile(IPreferenceStore& store, int counter) {
    store.SetInt("counter", counter);
    store.SetFloat("half", FloatValue(counter));
    for (int i = 0; i < kStringKeys; ++i) store.SetString(StringKey(i), StringValue(counter, i));
}

// The child: saves profile after profile, continuing from the stored counter, and writes one byte
// to the pipe after each Save has returned.
[[noreturn]] void SaveProfilesUntilKilled(const std::filesystem::path& file, int progress) {
    try {
        testkit::LogCapture quiet;
        SqlitePreferenceStore store(file);
        int counter = store.GetInt("counter", 0);
        for (;;) {
            WriteProfile(store, ++counter);
            store.Save();
            const char saved = 1;
            if (write(progress, &saved, 1) != 1) _exit(3);
        }
    } catch (...) {
        _exit(2);
    }
}

void Spin(int iterations) {
    volatile int sink = 0;
    for (int i = 0; i < iterations; ++i) sink = sink + 1;
}

int ThreadCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

// Reads one byte; false at the end of the stream.
bool ReadByte(int fd) {
    char byte = 0;
    for (;;) {
        const ssize_t got = read(fd, &byte, 1);
        if (got == 1) return true;
        if (got == 0 || errno != EINTR) return false;
    }
}

TEST(PreferenceStoreCrashTests, AKillLeavesTheOldProfileOrTheNewOneNeverAMix) {
    ASSERT_EQ(ThreadCount(), 1) << "fork needs a single-threaded test process";
    TempDirectory directory;
    const auto file = directory / "prefs.db";
    engine::Random random(20240611);
    int reported = 0; // saves the children reported done; each of those must be in the file

    for (int round = 0; round < kKills; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            SaveProfilesUntilKilled(file, pipeFds[1]);
        }
        close(pipeFds[1]);

        // After a chosen number of saves, a chosen amount of busy work (no clock, no sleep) puts
        // the kill anywhere in the next save: writing the profile, the transaction, its sync.
        const int waitFor = random.Range(0, 6);
        for (int i = 0; i < waitFor && ReadByte(pipeFds[0]); ++i) ++reported;
        Spin(random.Range(0, kMaxSpin));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself, status " << status;
        while (ReadByte(pipeFds[0])) ++reported; // saves done before the kill but not yet read
        close(pipeFds[0]);

        SCOPED_TRACE("round " + std::to_string(round) + ", saves reported " + std::to_string(reported));
        SqlitePreferenceStore store(file);
        if (!store.HasKey("counter")) {
            ASSERT_EQ(reported, 0) << "a saved profile vanished";
            continue;
        }
        const int counter = store.GetInt("counter");
        // The save the child finished but had no time to report may be there too.
        ASSERT_TRUE(counter == reported || counter == reported + 1) << "counter " << counter;
        reported = counter;
        EXPECT_EQ(store.GetFloat("half"), FloatValue(counter));
        for (int i = 0; i < kStringKeys; ++i) {
            ASSERT_TRUE(store.GetString(StringKey(i)) == StringValue(counter, i))
                << StringKey(i) << " is not from profile " << counter << ": "
                << store.GetString(StringKey(i)).substr(0, 12);
        }
    }
    EXPECT_GT(reported, 0) << "no save finished in any round";
}

} // namespace
} // namespace platform
