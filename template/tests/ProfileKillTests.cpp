// Kills a process that is saving the template's profile and checks what the file holds afterwards.
//
// The test forks, so it must run while the test process has a single thread (it checks). The child
// builds its own project over the preference file, never returns into GoogleTest and ends by the
// signal or with _exit.

#include "foundation/userdata/JsonSetting.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/QentroInventoryData.h"
#include "template/data/QentroUserLevelData.h"
#include "template/tests/ProfileFixture.h"

#include "engine/core/Random.h"

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace game_template {
namespace {

constexpr int kKills = 12;
// About as long as a few saves of the profile take in a debug build.
constexpr int kMaxSpin = 3'000'000;

int ThreadCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

bool ReadByte(int fd) {
    char byte = 0;
    for (;;) {
        const ssize_t got = read(fd, &byte, 1);
        if (got == 1) return true;
        if (got == 0 || errno != EINTR) return false;
    }
}

void Spin(int iterations) {
    volatile int sink = 0;
    for (int i = 0; i < iterations; ++i) sink = sink + 1;
}

template <class T>
std::shared_ptr<T> ReadStored(platform::IPreferenceStore& store, const foundation::JsonSetting& json) {
    const std::string text = store.GetString("LD-" + engine::TypeKey::Of<T>().Name(), "");
    if (text.empty()) return nullptr;
    return std::dynamic_pointer_cast<T>(json.DeserializeObject(text, engine::TypeKey::Of<T>()));
}

class ProfileKillTests : public testing::ProfileFixture {
protected:
    // The child: wins level after level, each win paying one coin first, so every save holds a
    // profile in which the coins, the current level and the level records agree; one byte to the
    // pipe after each save has returned.
    [[noreturn]] void PlayUntilKilled(int progress) {
        try {
            Start();
            auto inventory = Get<QentroInventoryDataController>();
            auto levels = Get<QentroLevelDataController>();
            for (;;) {
                auto pay = inventory->AddCurrency(1, "Coin");
                if (!pay.GetResult()) _exit(4);
                levels->PassCurrentLevel(); // saves all
                const char saved = 1;
                if (write(progress, &saved, 1) != 1) _exit(3);
            }
        } catch (...) {
            _exit(2);
        }
    }
};

TEST_F(ProfileKillTests, AKillDuringSaveAllLeavesAWholeProfileOldOrNew) {
    ASSERT_EQ(ThreadCount(), 1) << "fork needs a single-threaded test process";
    const auto file = dataDirectory / platform::PreferenceStore::kFileName;
    const foundation::JsonSetting json;
    engine::Random random(20261227);
    int reported = 0;
    for (int round = 0; round < kKills; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            PlayUntilKilled(pipeFds[1]);
        }
        close(pipeFds[1]);
        const int waitFor = random.Range(1, 4);
        for (int i = 0; i < waitFor && ReadByte(pipeFds[0]); ++i) ++reported;
        Spin(random.Range(0, kMaxSpin));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself, status " << status;
        while (ReadByte(pipeFds[0])) ++reported;
        close(pipeFds[0]);

        SCOPED_TRACE("round " + std::to_string(round) + ", saves reported " + std::to_string(reported));
        platform::SqlitePreferenceStore store(file);
        const auto levels = ReadStored<QentroUserLevelData>(store, json);
        const auto inventory = ReadStored<QentroInventoryData>(store, json);
        if (levels == nullptr) {
            ASSERT_EQ(reported, 0) << "a saved profile vanished";
            continue;
        }
        ASSERT_NE(inventory, nullptr) << "the level record was saved without the inventory";
        const int wins = levels->CurrentLevel - 1;
        // The save the child finished but had no time to report may be there too.
        ASSERT_TRUE(wins == reported || wins == reported + 1) << "levels won " << wins;
        reported = wins;
        ASSERT_EQ(inventory->IDToCurrencyData.At("Coin")->Value, wins) << "coins and levels from two saves";
        ASSERT_EQ(levels->LevelToLevelData.Count(), static_cast<std::size_t>(wins));
        for (int level = 1; level <= wins; ++level) {
            ASSERT_EQ(levels->LevelToLevelData.At(level)->WinCount, 1) << "level " << level;
        }
    }
    EXPECT_GT(reported, 0) << "no save finished in any round";
}

} // namespace
} // namespace game_template
