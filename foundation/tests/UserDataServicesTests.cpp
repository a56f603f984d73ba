/*
 * Checks the local user-data services from loading through caching to saving, over an in-memory
 * preference store and, for a restart, a real SQLite file. A load gives the cached object if there
 * is one, else reads the stored text, else creates a fresh object, and the list of calls each
 * object records tells these paths apart. Saving converts objects to text, sets it in the store
 * and then calls the store's Save, so the tests watch both the texts and the save count. Captured
 * log messages show what was reported and in what order. The last test builds the services through
 * the container instead of by hand.
 */
#include "foundation/userdata/HandleLocalUserDataServices.h"

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "testkit/LogCapture.h"
#include "foundation/log/LogService.h"
#include "foundation/tests/UserDataTestTypes.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <optional>

namespace foundation {
namespace {

using engine::LogSeverity;
using engine::TypeKey;
using namespace foundation::testing;

// The services colour their success messages with this tag, so the expected messages must carry it
// as well.
std::string Green(const std::string& text) { return "<color=#00FF00>" + text + "</color>"; }

// A preference store whose Save fails, as a full disk would.
class FailingStore final : public platform::IPreferenceStore {
public:
    std::string GetString(std::string_view key, std::string_view d) const override { return inner.GetString(key, d); }
    void SetString(std::string_view key, std::string_view value) override { inner.SetString(key, value); }
    int GetInt(std::string_view key, int d) const override { return inner.GetInt(key, d); }
    void SetInt(std::string_view key, int value) override { inner.SetInt(key, value); }
    float GetFloat(std::string_view key, float d) const override { return inner.GetFloat(key, d); }
    void SetFloat(std::string_view key, float value) override { inner.SetFloat(key, value); }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    void DeleteKey(std::string_view key) override { inner.DeleteKey(key); }
    void DeleteAll() override { inner.DeleteAll(); }
    // The setters still reach the inner store, so a write fails at the final step, after the text
    // has been handed over.
    void Save() override { throw engine::InvalidOperationException("disk full"); }
    platform::MemoryPreferenceStore inner;
};

class UserDataServicesTests : public ::testing::Test {
protected:
    // The capture starts before the services exist and is cleared at the end, so a test sees only
    // messages from its own calls. The registry is declared first and is therefore destroyed last,
    // after the services built on it.
    UserDataServicesTests() {
        RegisterTestTypes(registry);
        capture.emplace();
        log = std::make_shared<LogService>();
        store = std::make_shared<platform::MemoryPreferenceStore>();
        services = std::make_shared<HandleLocalUserDataServices>(log, store, registry);
        capture->Clear();
    }

    // Waits for nothing: over these stores the task is complete when Load returns. If the load
    // failed, GetResult throws its exception here.
    std::vector<std::shared_ptr<ILocalData>> Load(std::vector<TypeKey> types) {
        return services->Load(std::move(types)).GetResult();
    }
    // Keeps the order of logging and drops the severity, so tests that care about the severity ask
    // the capture directly.
    std::vector<std::string> Messages() {
        std::vector<std::string> messages;
        for (const auto& entry : capture->Entries()) messages.push_back(entry.message);
        return messages;
    }
    // Uses the services' own settings, so the expected text is made in the same way as the stored
    // one.
    std::string TextOf(const ILocalData& data) { return services->Settings().SerializeObject(&data); }

    engine::TypeRegistry registry;
    std::shared_ptr<ILogService> log;
    std::shared_ptr<platform::MemoryPreferenceStore> store;
    std::shared_ptr<HandleLocalUserDataServices> services;
    std::optional<testkit::LogCapture> capture;
};

TEST_F(UserDataServicesTests, FirstRunCreatesEveryClassFresh) {
    const auto objects = Load({TypeKey::Of<Profile>(), TypeKey::Of<Settings>(), TypeKey::Of<Profile>()});
    ASSERT_EQ(objects.size(), 3u);
    auto profile = std::dynamic_pointer_cast<Profile>(objects[0]);
    auto settings = std::dynamic_pointer_cast<Settings>(objects[1]);
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(settings, nullptr);
    // A class named twice in one request gives one shared object, and the calls checked next show
    // that it was set up a single time.
    EXPECT_EQ(objects[2], objects[0]);
    EXPECT_EQ(profile->calls, (std::vector<std::string>{"Init", "OnDataLoaded"}));
    EXPECT_EQ(settings->calls, (std::vector<std::string>{"Init", "OnDataLoaded"}));
    // A newly constructed Profile has 0 coins, so the 100 shows that Init ran.
    EXPECT_EQ(profile->coins, 100);
    EXPECT_EQ(Messages(), (std::vector<std::string>{Green("Loaded LD-Profile"), Green("Loaded LD-Settings")}));
    EXPECT_EQ(std::vector<std::string>(services->UserDataCache().Keys().begin(), services->UserDataCache().Keys().end()),
              (std::vector<std::string>{"LD-Profile", "LD-Settings"}));
    // Loading writes nothing.
    EXPECT_FALSE(store->HasKey("LD-Profile"));
    EXPECT_EQ(store->SaveCount(), 0);
}

TEST_F(UserDataServicesTests, AStoredTextIsReadWithoutInit) {
    store->SetString("LD-Profile", R"({"coins":42,"pets":[{"$type":"Qentro.Dog, game","name":"Fido"}]})");
    auto profile = services->Load<Profile>().GetResult();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->coins, 42);
    EXPECT_NE(std::dynamic_pointer_cast<Dog>(profile->pets.at(0)), nullptr);
    // Init is for objects without a stored text. Running it here could replace loaded values such
    // as the 42 coins.
    EXPECT_EQ(profile->calls, (std::vector<std::string>{"OnDataLoaded"}));
    EXPECT_TRUE(capture->Contains(LogSeverity::Info, Green("Loaded LD-Profile")));
}

TEST_F(UserDataServicesTests, ASecondLoadGivesTheCachedObjectAndReadsNothing) {
    auto first = services->Load<Profile>().GetResult();
    // Changes the stored text behind the cache. A second read would show up as 1 coin in place of
    // the 100 given by Init.
    store->SetString("LD-Profile", R"({"coins":1})");
    capture->Clear();
    auto second = services->Load<Profile>().GetResult();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->coins, 100);
    // Still the two calls of the first load: OnDataLoaded is not repeated when the object comes
    // from the cache.
    EXPECT_EQ(second->calls.size(), 2u);
    EXPECT_TRUE(capture->Entries().empty());
}

TEST_F(UserDataServicesTests, SaveKeepsTheCachedObjectAndForceWritesTheArgument) {
    auto cached = services->Load<Profile>().GetResult();
    // The two profiles get different coins, 1 and 2, so that the stored text tells which object
    // was written.
    cached->coins = 1;
    auto other = std::make_shared<Profile>();
    other->coins = 2;
    capture->Clear();

    // Not forced: nothing written, nothing logged, the cache keeps its object.
    EXPECT_TRUE(services->Save(other, false).IsCompletedSuccessfully());
    EXPECT_FALSE(store->HasKey("LD-Profile"));
    EXPECT_EQ(store->SaveCount(), 0);
    EXPECT_TRUE(capture->Entries().empty());

    // Forced: the argument's text is written and saved, the cache still keeps its object.
    EXPECT_TRUE(services->Save(other, true).IsCompletedSuccessfully());
    EXPECT_EQ(store->GetString("LD-Profile"), TextOf(*other));
    EXPECT_EQ(store->SaveCount(), 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{Green("Saved LD-Profile")}));
    EXPECT_EQ(*services->UserDataCache().Find("LD-Profile"), cached);

    // SaveAll writes the cached object, not the one given to Save.
    EXPECT_TRUE(services->SaveAll().IsCompletedSuccessfully());
    EXPECT_EQ(store->GetString("LD-Profile"), TextOf(*cached));
    // Guards the check before it: if both texts were equal, it would pass no matter which object
    // had been written.
    EXPECT_NE(TextOf(*cached), TextOf(*other));
}

TEST_F(UserDataServicesTests, SaveCachesAnUncachedClassUnderTheKeyOfTheGivenType) {
    // The first Save of a class caches the object, so a later Load gives it without reading.
    auto profile = std::make_shared<Profile>();
    services->Save<Profile>(profile).GetResult();
    EXPECT_EQ(*services->UserDataCache().Find("LD-Profile"), profile);
    EXPECT_EQ(services->Load<Profile>().GetResult(), profile);
    // Saving an object runs neither Init nor OnDataLoaded on it, and the later load that takes it
    // from the cache does not either.
    EXPECT_TRUE(profile->calls.empty());
}

TEST_F(UserDataServicesTests, SaveAllWritesWhatTheCacheHoldsAtThatMoment) {
    EXPECT_TRUE(services->SaveAll().IsCompletedSuccessfully());
    // Even with an empty cache the store is saved once and the closing message is logged.
    EXPECT_EQ(store->SaveCount(), 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{Green("Saved all data")}));

    // The user-data manager replaces a loaded object by its live one, through the cache itself.
    Load({TypeKey::Of<Profile>(), TypeKey::Of<Settings>()});
    auto live = std::make_shared<Profile>();
    live->coins = 77;
    services->UserDataCache().Set("LD-Profile", live);
    // A cached null is a legal entry. It is written as the text null, which a later load treats as
    // nothing stored.
    services->UserDataCache().Set("LD-Settings", nullptr);
    capture->Clear();

    EXPECT_TRUE(services->SaveAll().IsCompletedSuccessfully());
    // One save came from the empty cache above and one from this call, so two classes share a
    // single save of the store.
    EXPECT_EQ(store->SaveCount(), 2);
    EXPECT_EQ(store->GetString("LD-Profile"), TextOf(*live));
    EXPECT_EQ(store->GetString("LD-Settings"), "null");
    EXPECT_EQ(Messages(), (std::vector<std::string>{Green("Saved LD-Profile"), Green("Saved LD-Settings"),
                                                    Green("Saved all data")}));
}

TEST_F(UserDataServicesTests, SaveAllWritesNothingWhenOneObjectCannotBeConverted) {
    // Settings is loaded ahead of Profile, the class that will fail. Converting and writing
    // objects one at a time could leave its text behind, so the objects have to be converted
    // before any text is written.
    Load({TypeKey::Of<Settings>(), TypeKey::Of<Profile>()});
    auto profile = std::dynamic_pointer_cast<Profile>(*services->UserDataCache().Find("LD-Profile"));
    profile->pet = std::make_shared<Stranger>();
    capture->Clear();

    auto task = services->SaveAll();
    // The failure arrives through the task, not as an exception from the call itself, so callers
    // have to look at the task.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), engine::InvalidOperationException);
    EXPECT_FALSE(store->HasKey("LD-Settings"));
    EXPECT_EQ(store->SaveCount(), 0);
    EXPECT_EQ(capture->Count("Saved"), 0u);
}

TEST_F(UserDataServicesTests, AFailedWriteFailsTheTaskAndKeepsTheCache) {
    auto failing = std::make_shared<FailingStore>();
    HandleLocalUserDataServices broken(log, failing, registry);
    auto profile = std::make_shared<Profile>();
    auto task = broken.Save(profile, true);
    ASSERT_TRUE(task.IsFaulted());
    // The object is cached even though its write failed, so the data is still held in memory and a
    // later save can try again.
    EXPECT_EQ(*broken.UserDataCache().Find("LD-Profile"), profile);
    EXPECT_EQ(capture->Count("Saved"), 0u);
    // SaveAll runs into the same failing Save. No message may claim success, whether for a single
    // class or for all data.
    EXPECT_TRUE(broken.SaveAll().IsFaulted());
    EXPECT_EQ(capture->Count("Saved"), 0u);
}

// An unreadable text no longer blocks the profile: it is kept aside and its class starts fresh,
// while the other classes of the same load still load.
TEST_F(UserDataServicesTests, AnUnreadableTextIsKeptAsideAndTheClassStartsFresh) {
    // Each text fails at a different stage: the syntax, the kind of a member, a type name outside
    // the model, and a root that is no object.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{\"coins\":", "Invalid JSON"},
        {R"({"coins":"many"})", "$.coins is not an integer"},
        {R"({"pet":{"$type":"Qentro.Stranger, game"}})", "'Qentro.Stranger, game', which is not a player-data type"},
        {"[1,2]", "$ is not an object or null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto memory = std::make_shared<platform::MemoryPreferenceStore>();
        HandleLocalUserDataServices local(log, memory, registry);
        memory->SetString("LD-Settings", R"({"quality":5})");
        memory->SetString("LD-Profile", c.text);
        // Makes the starting texts durable. Otherwise the DiscardUnsaved further down could remove
        // them as well, and the check on the original text would depend on the load's own save.
        memory->Save();
        capture->Clear();

        const auto objects = local.Load({TypeKey::Of<Settings>(), TypeKey::Of<Profile>()}).GetResult();
        auto settings = std::dynamic_pointer_cast<Settings>(objects.at(0));
        auto profile = std::dynamic_pointer_cast<Profile>(objects.at(1));
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(settings->quality, 5);
        EXPECT_EQ(profile->calls, (std::vector<std::string>{"Init", "OnDataLoaded"}));

        const auto errors = capture->Entries(LogSeverity::Error);
        ASSERT_EQ(errors.size(), 1u);
        // A reverse search limited to position 0 can match only at the start, so this requires the
        // message to begin with the prefix.
        EXPECT_EQ(errors[0].message.rfind("Failed to load data LD-Profile: ", 0), 0u) << errors[0].message;
        EXPECT_NE(errors[0].message.find(c.reason), std::string::npos) << errors[0].message;

        // The backup is durable; the original text stays until the class is saved again.
        memory->DiscardUnsaved();
        EXPECT_EQ(memory->GetString("LD-Profile.corrupt"), c.text);
        EXPECT_EQ(memory->GetString("LD-Profile"), c.text);
        EXPECT_EQ(*local.UserDataCache().Find("LD-Profile"), profile);
    }
}

TEST_F(UserDataServicesTests, TheTextNullIsTreatedAsNothingStored) {
    // The text null is valid JSON and reads as a null pointer. It takes the path of a first run,
    // so there is no error to log and no text worth a backup.
    store->SetString("LD-Profile", "null");
    auto profile = services->Load<Profile>().GetResult();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->calls, (std::vector<std::string>{"Init", "OnDataLoaded"}));
    EXPECT_TRUE(capture->Entries(LogSeverity::Error).empty());
    EXPECT_FALSE(store->HasKey("LD-Profile.corrupt"));
}

TEST_F(UserDataServicesTests, ClassesOutsideTheRegistryFailTheLoad) {
    // One unknown type fails the whole request. Profile is registered and comes first, yet it must
    // not be left in the cache either.
    auto unregistered = services->Load({TypeKey::Of<Profile>(), TypeKey::Of<int>()});
    EXPECT_THROW(unregistered.GetResult(), engine::InvalidOperationException);
    // Cat is registered as player data but not as local data, so it has no stored text of its own
    // and cannot be loaded as a root.
    auto notLocalData = services->Load({TypeKey::Of<Cat>()});
    EXPECT_THROW(notLocalData.GetResult(), engine::InvalidOperationException);
    // Nothing was cached by either.
    EXPECT_TRUE(services->UserDataCache().IsEmpty());
}

// Exists to clash with Profile at registration; its contents play no part.
struct OtherProfile : Recorded {
    BOOST_DESCRIBE_CLASS(OtherProfile, (), (), (), ())
};

TEST_F(UserDataServicesTests, TwoLocalDataClassesWithOneShortNameFailAtRegistration) {
    try {
        // The key is built from the short name, so this class would share LD-Profile with
        // Qentro.Profile although the full names differ. Letting both in would make each overwrite
        // the other's text.
        RegisterLocalData<OtherProfile>(registry, "meta", "Profile", "Meta.Profile");
        FAIL() << "registered a second class stored under LD-Profile";
    } catch (const engine::InvalidOperationException& e) {
        const std::string message = e.what();
        // The message has to name both classes, since the short name they share would not tell
        // which two collide.
        EXPECT_NE(message.find("Qentro.Profile"), std::string::npos) << message;
        EXPECT_NE(message.find("Meta.Profile"), std::string::npos) << message;
    }
    // The refused registration leaves no trace, which is also why the same class can be registered
    // under another name next.
    EXPECT_EQ(registry.Find<OtherProfile>(), nullptr);
    // A short name shared with a type that is not local data is fine.
    EXPECT_NO_THROW(RegisterLocalData<OtherProfile>(registry, "meta", "Cat", "Meta.Cat"));
}

TEST_F(UserDataServicesTests, TheProfileSurvivesARestartOverSqlite) {
    // Declared first so that the directory is removed last, after the stores that have their file
    // in it.
    testkit::TempDirectory directory;
    {
        // The block ends the first run: its services and its store are gone before the second
        // store opens the same file, so nothing can be carried over in memory.
        auto sqlite = std::make_shared<platform::SqlitePreferenceStore>(directory / "preferences.db");
        HandleLocalUserDataServices first(log, sqlite, registry);
        auto profile = first.Load<Profile>().GetResult();
        profile->coins = 9;
        // The list is declared for Pet, so the Cat comes back as a Cat only if its type name was
        // written with it.
        profile->pets = {std::make_shared<Cat>()};
        first.SaveAll().GetResult();
    }
    auto sqlite = std::make_shared<platform::SqlitePreferenceStore>(directory / "preferences.db");
    HandleLocalUserDataServices second(log, sqlite, registry);
    auto profile = second.Load<Profile>().GetResult();
    EXPECT_EQ(profile->coins, 9);
    ASSERT_EQ(profile->pets.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<Cat>(profile->pets[0]), nullptr);
    // No Init among the calls, so the second run read the stored text and did not start fresh.
    EXPECT_EQ(profile->calls, (std::vector<std::string>{"OnDataLoaded"}));
}

TEST(UserDataRegistrationTests, TheContainerBuildsTheStoreUnderItsInterface) {
    testkit::LogCapture capture;
    auto& global = engine::TypeRegistry::Global();
    // The global registry is shared by the whole process, so it is emptied before this test fills
    // it and again at the end.
    global.Reset();
    RegisterUserDataTypes(global);
    {
        // The builder, the scope and the resolved store live in an inner block, so they are
        // destroyed before the registry is emptied again.
        engine::di::ContainerBuilder builder;
        builder.RegisterInstance<ILogService>(std::make_shared<LogService>());
        builder.RegisterInstance<platform::IPreferenceStore>(std::make_shared<platform::MemoryPreferenceStore>());
        builder.Register<HandleLocalUserDataServices>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
        auto scope = builder.Build();
        auto store = scope->Resolve<IHandleUserDataServices>();
        ASSERT_NE(store, nullptr);
        // The store is resolved by its interface alone; the cast shows which class stands behind
        // it.
        EXPECT_NE(dynamic_cast<HandleLocalUserDataServices*>(store.get()), nullptr);
        EXPECT_TRUE(global.IsAssignableTo(TypeKey::Of<HandleLocalUserDataServices>(), TypeKey::Of<IHandleUserDataServices>()));
    }
    global.Reset();
}

} // namespace
} // namespace foundation
