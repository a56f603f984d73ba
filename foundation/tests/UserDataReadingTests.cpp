// What a load reads from the store, and where it keeps a text it cannot read.
#include "foundation/userdata/BaseHandleUserDataServices.h"
#include "foundation/userdata/HandleLocalUserDataServices.h"

#include "testkit/LogCapture.h"
#include "foundation/log/LogService.h"
#include "foundation/tests/UserDataTestTypes.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace foundation {
namespace {

using engine::TypeKey;
using namespace foundation::testing;

// Keeps texts in memory and records every key a load asks for.
class RecordingStore final : public BaseHandleUserDataServices {
public:
    // The base class does the loading, caching and conversion. This class supplies just the two
    // text operations beneath it.
    explicit RecordingStore(const engine::TypeRegistry& registry)
        : BaseHandleUserDataServices(std::make_shared<LogService>(), registry) {}

    // Runs to its end without waiting, as does LoadJsons, so the tests can call GetResult at once
    // with no event loop.
    engine::Task<void> SaveJsons(std::vector<Text> values) override {
        for (auto& [key, text] : values) memory.SetString(key, text);
        co_return;
    }
    // Gives one text per key, in the order of the keys, with an empty text where nothing is
    // stored. The key is recorded either way.
    engine::Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) override {
        std::vector<std::string> texts;
        for (const std::string& key : keys) {
            asked.push_back(key);
            texts.push_back(memory.GetString(key, ""));
        }
        co_return texts;
    }

    platform::MemoryPreferenceStore memory;
    std::vector<std::string> asked;
};

class UserDataReadingTests : public ::testing::Test {
protected:
    UserDataReadingTests() { RegisterTestTypes(registry); }

    engine::TypeRegistry registry;
    testkit::LogCapture capture;
};

TEST_F(UserDataReadingTests, ALoadReadsOnlyTheClassesNotCachedYetEachOnce) {
    RecordingStore store(registry);
    store.memory.SetString("LD-Profile", R"({"coins":42})");
    store.memory.SetString("LD-Settings", R"({"quality":5})");
    store.Load({TypeKey::Of<Profile>()}).GetResult();
    EXPECT_EQ(store.asked, (std::vector<std::string>{"LD-Profile"}));

    store.asked.clear();
    // Profile is cached by now and Settings is named twice, so of three requested types a single
    // key reaches the store. The result still has three entries in the order of the request.
    const auto objects =
        store.Load({TypeKey::Of<Profile>(), TypeKey::Of<Settings>(), TypeKey::Of<Settings>()}).GetResult();
    EXPECT_EQ(store.asked, (std::vector<std::string>{"LD-Settings"}));
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<Profile>(objects[0])->coins, 42);
    EXPECT_EQ(std::dynamic_pointer_cast<Settings>(objects[1])->quality, 5);
    // Compares pointers: both requests share one object, so a change through one is seen through
    // the other.
    EXPECT_EQ(objects[2], objects[1]);

    store.asked.clear();
    store.Load({TypeKey::Of<Settings>(), TypeKey::Of<Profile>()}).GetResult();
    EXPECT_TRUE(store.asked.empty());
}

TEST_F(UserDataReadingTests, EachUnreadableTextIsKeptUnderAFreeBackupKey) {
    auto memory = std::make_shared<platform::MemoryPreferenceStore>();
    const std::string broken[] = {"{\"coins\":", "[1,2]", R"({"coins":"many"})"};
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        // The memory store lives across the rounds, so each new broken text meets the backups left
        // by the earlier ones.
        memory->SetString("LD-Profile", text);
        // A fresh store each time: a cached class is not read again.
        HandleLocalUserDataServices local(std::make_shared<LogService>(), memory, registry);
        auto profile = local.Load<Profile>().GetResult();
        EXPECT_EQ(profile->calls, (std::vector<std::string>{"Init", "OnDataLoaded"}));
    }
    // Drops whatever was set but not saved. The backups must outlast this, which shows that the
    // load itself saved them.
    memory->DiscardUnsaved();
    // The first backup has no number and later ones count from 1, so no earlier backup is
    // overwritten.
    EXPECT_EQ(memory->GetString("LD-Profile.corrupt"), broken[0]);
    EXPECT_EQ(memory->GetString("LD-Profile.corrupt.1"), broken[1]);
    EXPECT_EQ(memory->GetString("LD-Profile.corrupt.2"), broken[2]);
}

} // namespace
} // namespace foundation
