/*
 * Tests the preference stores in three groups. A typed suite runs the same reads, writes and
 * deletes against the in-memory and the SQLite store, so both must agree on types and defaults.
 * The SQLite tests then reopen one path to see what Save made durable, and present damaged,
 * foreign, locked and newer files. The last tests cover discarding unsaved changes and the
 * process-wide default store. An open SQLite store locks its file, so a test has to let go of one
 * store before it can open the next on the same path.
 */
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PreferenceStoreException.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include "testkit/LogCapture.h"
#include "platform/paths/DataDirectory.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

using testkit::TempDirectory;

// Returns the raw bytes, with no newline translation. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The length comes from the view, so NUL bytes are written too, and
// the temporary stream has closed the file by the time the function returns.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// --- Semantics every implementation shares -------------------------------------------------------

struct MemoryStores {
    std::unique_ptr<IPreferenceStore> Make() { return std::make_unique<MemoryPreferenceStore>(); }
};

// Owns the directory as well as making the store, so it must outlive any store it has made.
struct SqliteStores {
    TempDirectory directory;
    std::unique_ptr<IPreferenceStore> Make() {
        return std::make_unique<SqlitePreferenceStore>(directory / "prefs.db");
    }
};

// One fixture for both kinds of store; Stores provides Make and owns what the store needs. Member
// order matters: stores is initialized first because store is made from it, and destroyed last, so
// a SQLite store is closed before its directory goes.
template <typename Stores>
class PreferenceSemanticsTests : public ::testing::Test {
protected:
    Stores stores;
    std::unique_ptr<IPreferenceStore> store = stores.Make();
};

using StoreKinds = ::testing::Types<MemoryStores, SqliteStores>;
// Another implementation joins the typed tests by a type in StoreKinds that has a matching Make.
TYPED_TEST_SUITE(PreferenceSemanticsTests, StoreKinds);

TYPED_TEST(PreferenceSemanticsTests, EachTypeReadsBackOnlyAsItself) {
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    auto& s = *this->store;
    s.SetString("s-empty", "");
    s.SetString("s-text", "h\xC3\xA9llo \xE2\x9C\x93");
    s.SetInt("i-min", std::numeric_limits<int>::min());
    s.SetInt("i-max", std::numeric_limits<int>::max());
    s.SetInt("EM_REMOVE_ADS", -1);
    s.SetFloat("f-neg-zero", -0.f);
    // The extremes of the float range would show a conversion that rounds or flushes small values
    // to zero.
    s.SetFloat("f-denorm", std::numeric_limits<float>::denorm_min());
    s.SetFloat("f-max", std::numeric_limits<float>::max());
    s.SetFloat("f-inf", -std::numeric_limits<float>::infinity());

    EXPECT_EQ(s.GetString("s-empty", "dflt"), "");
    EXPECT_EQ(s.GetString("s-text"), "h\xC3\xA9llo \xE2\x9C\x93");
    EXPECT_EQ(s.GetInt("i-min"), std::numeric_limits<int>::min());
    EXPECT_EQ(s.GetInt("i-max"), std::numeric_limits<int>::max());
    EXPECT_EQ(s.GetInt("EM_REMOVE_ADS", 7), -1);
    // Negative zero compares equal to zero, so only the sign bit shows that it survived. The
    // default of 1 has that bit clear, so a lost value fails as well.
    EXPECT_TRUE(std::signbit(s.GetFloat("f-neg-zero", 1.f)));
    EXPECT_EQ(s.GetFloat("f-denorm"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s.GetFloat("f-max"), std::numeric_limits<float>::max());
    EXPECT_EQ(s.GetFloat("f-inf"), -std::numeric_limits<float>::infinity());

    // Another type than written: the default, although the key is there.
    for (const char* key : {"s-empty", "s-text", "i-max", "EM_REMOVE_ADS", "f-max", "f-neg-zero"}) {
        EXPECT_TRUE(s.HasKey(key)) << key;
        // The first letter of a key tells the type it was written with: s for a string, f for a
        // float, anything else an int. A key added to this test has to follow that rule.
        const bool isString = key[0] == 's';
        const bool isFloat = key[0] == 'f';
        const bool isInt = !isString && !isFloat;
        if (!isString) {
            EXPECT_EQ(s.GetString(key, "dflt"), "dflt") << key;
        }
        if (!isInt) {
            EXPECT_EQ(s.GetInt(key, 42), 42) << key;
        }
        if (!isFloat) {
            EXPECT_EQ(s.GetFloat(key, 2.5f), 2.5f) << key;
        }
    }
}

TYPED_TEST(PreferenceSemanticsTests, AbsentKeysGiveTheDefaults) {
    auto& s = *this->store;
    EXPECT_FALSE(s.HasKey("missing"));
    EXPECT_EQ(s.GetString("missing"), "");
    EXPECT_EQ(s.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(s.GetInt("missing"), 0);
    EXPECT_EQ(s.GetInt("missing", -5), -5);
    EXPECT_EQ(s.GetFloat("missing"), 0.f);
    EXPECT_EQ(s.GetFloat("missing", 0.25f), 0.25f);
}

TYPED_TEST(PreferenceSemanticsTests, WritingAnotherTypeReplacesTheValue) {
    auto& s = *this->store;
    s.SetInt("k", 3);
    s.SetString("k", "three");
    // A key holds one value of one type, so writing the string removed the int and the int getter
    // falls back to its default.
    EXPECT_EQ(s.GetInt("k", -1), -1);
    EXPECT_EQ(s.GetString("k"), "three");
    s.SetFloat("k", 3.f);
    EXPECT_EQ(s.GetString("k", "none"), "none");
    EXPECT_EQ(s.GetFloat("k"), 3.f);
}

TYPED_TEST(PreferenceSemanticsTests, DeleteKeyAndDeleteAll) {
    auto& s = *this->store;
    s.SetString("a", "1");
    s.SetInt("b", 2);
    s.SetFloat("", 3.f); // the empty key is a key like any other
    s.DeleteKey("a");
    // Deleting an absent key is allowed and leaves the other keys alone.
    s.DeleteKey("never-there");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetString("a", "gone"), "gone");
    EXPECT_TRUE(s.HasKey("b"));
    EXPECT_EQ(s.GetFloat(""), 3.f);

    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_FALSE(s.HasKey(""));
    // The store stays usable after being cleared, and a removed key can be written again.
    s.SetInt("b", 9);
    EXPECT_EQ(s.GetInt("b"), 9);
}

// --- The SQLite store: durability ---------------------------------------------------------------

class SqlitePreferenceStoreTests : public ::testing::Test {
protected:
    // Opens the fixture's one file with a new store. An earlier store must be gone first, or the
    // constructor throws PreferenceStoreException.
    std::unique_ptr<SqlitePreferenceStore> Open() { return std::make_unique<SqlitePreferenceStore>(file); }

    // Must come before file, whose path is built from it.
    TempDirectory directory;
    std::filesystem::path file = directory / "prefs.db";
};

TEST_F(SqlitePreferenceStoreTests, SavedChangesAreKeptAndUnsavedOnesLost) {
    {
        auto store = Open();
        store->SetString("LD-PlayerData", R"({"coins":10})");
        store->SetInt("EM_REMOVE_ADS", -1);
        store->SetFloat("volume", 0.75f);
        store->SetString("doomed", "x");
        store->Save();
        // The key was already saved, so this checks that a deletion reaches the file too, not just
        // new values.
        store->DeleteKey("doomed");
        store->Save();

        // No Save follows these three changes before the block closes the store. The next open
        // must show 10 coins, no "unsaved" key and the old volume.
        store->SetString("LD-PlayerData", R"({"coins":99})");
        store->SetInt("unsaved", 1);
        store->DeleteKey("volume");
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetString("LD-PlayerData"), R"({"coins":10})");
        EXPECT_EQ(store->GetInt("EM_REMOVE_ADS"), -1);
        EXPECT_EQ(store->GetFloat("volume"), 0.75f);
        EXPECT_FALSE(store->HasKey("doomed"));
        EXPECT_FALSE(store->HasKey("unsaved"));
        // Types survive the file: an int is still not a string.
        EXPECT_EQ(store->GetString("EM_REMOVE_ADS", "dflt"), "dflt");

        // Cleared and written without a Save, so the next block must still find the old data. That
        // block repeats both calls with a Save, and only then may they last.
        store->DeleteAll();
        store->SetString("after-clear", "kept");
    }
    {
        auto store = Open();
        EXPECT_TRUE(store->HasKey("LD-PlayerData")) << "an unsaved DeleteAll must not reach the file";
        EXPECT_FALSE(store->HasKey("after-clear"));
        store->DeleteAll();
        store->SetString("after-clear", "kept");
        store->Save();
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("LD-PlayerData"));
    EXPECT_FALSE(store->HasKey("EM_REMOVE_ADS"));
    EXPECT_EQ(store->GetString("after-clear"), "kept");
}

TEST_F(SqlitePreferenceStoreTests, HostileKeysAndLargeValuesRoundTrip) {
    // 1 << 20 is 1,048,576 bytes, more than any SQLite page can hold, so the value has to be
    // spread over many pages. The cycling letters make lost or shifted bytes visible.
    std::string large(1 << 20, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + i % 26);
    // Quotes, SQL statements and parameter markers must come back as plain data. The entry with
    // embedded NULs passes its lengths, 10 and 3, because a string built from the bare literal
    // would stop at the first NUL.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"'; DROP TABLE prefs; --", "'); DELETE FROM prefs; --"},
        {"\"quoted\" and 'single'", "a;b;c"},
        {"SELECT * FROM prefs WHERE key = ?1", "?2 :name @x $y"},
        {"line\nbreak\ttab", "\r\n"},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xF0\x9F\x8E\xAE"},
        {std::string("nul\0inside", 10), std::string("v\0v", 3)},
        {"LD-Large", large},
    };
    {
        auto store = Open();
        for (const auto& [key, value] : entries) store->SetString(key, value);
        store->Save();
    }
    auto store = Open();
    for (const auto& [key, value] : entries) {
        // The comparison sits inside EXPECT_TRUE so that a failure prints the key and not a
        // megabyte of text.
        EXPECT_TRUE(store->GetString(key) == value) << key;
    }
    EXPECT_FALSE(store->HasKey("nul")) << "a key must not be cut at a NUL";
}

TEST_F(SqlitePreferenceStoreTests, NotANumberSurvivesTheFile) {
    {
        auto store = Open();
        // SQLite turns a NaN bound as a floating-point number into NULL, so this value is at risk
        // of coming back as missing.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetFloat("inf", std::numeric_limits<float>::infinity());
        store->Save();
    }
    auto store = Open();
    EXPECT_TRUE(store->HasKey("nan"));
    // NaN is unequal even to itself, so it needs isnan. A lost value would give the default of 1
    // and fail.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.f)));
    EXPECT_EQ(store->GetFloat("inf"), std::numeric_limits<float>::infinity());
}

// --- The SQLite store: damaged and foreign files ------------------------------------------------

// A saved profile large enough to span many pages, and the bytes of its file once closed.
std::string MakeSavedProfile(const std::filesystem::path& file) {
    {
        SqlitePreferenceStore store(file);
        // 200 values of 500 bytes are about 100,000 bytes, which takes the file far beyond offset
        // 4096, where the damage in the test below begins.
        for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(500, 'p'));
        store.Save();
    }
    // Read only after the block above has closed the store, so the bytes are those of the finished
    // file.
    return ReadFile(file);
}

// Opens the file twice: once to see that nothing of the old content shows and to save a value, and
// again to see that value come back from the file. "key1" is among the keys of MakeSavedProfile,
// so it would reveal a damaged profile that was partly read.
void ExpectStartsEmptyAndWorks(const std::filesystem::path& file) {
    {
        SqlitePreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("key1"));
        store.SetInt("fresh", 1);
        store.Save();
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
}

TEST_F(SqlitePreferenceStoreTests, UnreadableFilesAreMovedAsideAndTheStoreStartsEmpty) {
    // A way to spoil a file. The bytes returned by damage are later compared with the backup, so
    // they must be exactly what is left at the path.
    struct Case {
        const char* name;
        std::function<std::string(const std::filesystem::path&)> damage; // returns the bytes left
    };
    const Case cases[] = {
        {"text", [](const auto& f) { WriteFile(f, "this is not a database\n"); return ReadFile(f); }},
        {"damaged pages",
         [](const auto& f) {
             std::string bytes = MakeSavedProfile(f);
             // The first 4096 bytes stay intact, SQLite's header included, so the file still looks
             // like a database and the damage shows only further in. From there every third byte
             // is overwritten.
             for (std::size_t i = 4096; i < bytes.size(); i += 3) bytes[i] = '\x5A';
             WriteFile(f, bytes);
             return bytes;
         }},
        {"foreign database",
         [](const auto& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE scores (n INTEGER)", nullptr, nullptr, nullptr);
             // Closed before the file is read, so the bytes returned are final and the store under
             // test finds no other connection.
             sqlite3_close(db);
             return ReadFile(f);
         }},
        {"our version, not our table",
         [](const auto& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             // The version number is the store's own but the table's columns are not, so a check
             // of the version alone would accept this file.
             sqlite3_exec(db, "CREATE TABLE prefs (k TEXT); PRAGMA user_version=1", nullptr, nullptr, nullptr);
             sqlite3_close(db);
             return ReadFile(f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A directory for each case, so the backup name is free each time and the broken file goes
        // to prefs.db.corrupt without a number.
        TempDirectory dir;
        const auto f = dir / "prefs.db";
        const std::string broken = c.damage(f);
        // Installed after the damage is done, so messages from preparing the file cannot satisfy
        // the check below.
        testkit::LogCapture log;
        ExpectStartsEmptyAndWorks(f);
        EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "moved aside"));
        EXPECT_TRUE(ReadFile(dir / "prefs.db.corrupt") == broken) << "the broken file is kept, unchanged";
    }
}

TEST_F(SqlitePreferenceStoreTests, ASecondOpenOfTheSameFileFailsAndHarmsNothing) {
    auto first = Open();
    first->SetString("k", "v");
    first->Save();
    testkit::LogCapture log;
    // A file in use is not a broken one: opening it must fail with an exception, and it must not
    // be moved aside from under the first store.
    EXPECT_THROW(Open(), PreferenceStoreException);
    EXPECT_FALSE(std::filesystem::exists(directory / "prefs.db.corrupt"));
    first->SetString("k", "v2");
    first->Save();
    // Releases the lock, so the last open succeeds and finds the value saved after the failed
    // attempt.
    first.reset();
    EXPECT_EQ(Open()->GetString("k"), "v2");
}

TEST_F(SqlitePreferenceStoreTests, AFileOfANewerFormatIsLeftAlone) {
    {
        auto store = Open();
        store->SetString("k", "v");
        store->Save();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The content stays a valid profile; only its version is raised to 2, above the version 1 that
    // the store treats as its own.
    sqlite3_exec(db, "PRAGMA user_version=2", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string before = ReadFile(file);

    EXPECT_THROW(Open(), PreferenceStoreException);
    // Refusing to open must not alter a single byte, since a program that knows the newer format
    // can still use the file.
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_FALSE(std::filesystem::exists(directory / "prefs.db.corrupt"));
}

// --- Memory store controls and the process's store ----------------------------------------------

TEST(MemoryPreferenceStoreTests, DiscardUnsavedReturnsToTheLastSave) {
    MemoryPreferenceStore store;
    store.SetInt("a", 1);
    store.Save();
    store.SetInt("a", 2);
    store.SetString("b", "x");
    // Returns to the state of the last Save: the overwritten value comes back and the key added
    // since then disappears.
    store.DiscardUnsaved();
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("b"));
    // Counts the explicit Save alone; discarding does not add to it.
    EXPECT_EQ(store.SaveCount(), 1);
}

class DefaultPreferenceStoreTests : public ::testing::Test {
protected:
    TempDirectory directory;
    // After the directory: the default store it opens there is closed before the directory goes.
    testkit::GlobalsGuard globals;
};

TEST_F(DefaultPreferenceStoreTests, OpensInTheDataDirectoryOnceAndCanBeReplaced) {
    // Must be set before the first call of Default, which opens the store in this directory.
    DataDirectory::SetOverride(directory / "data");
    auto store = PreferenceStore::Default();
    // The same object has to be returned, as opening the file a second time would fail on its
    // lock.
    EXPECT_EQ(PreferenceStore::Default(), store);
    store->SetInt("EM_REMOVE_ADS", -1);
    store->Save();
    EXPECT_TRUE(std::filesystem::exists(directory / "data" / PreferenceStore::kFileName));

    // Closing happens when the last holder lets go; until then the file stays locked.
    std::weak_ptr<IPreferenceStore> first = store;
    // Gives up the test's own reference, so the one kept as the default is the last. SetDefault
    // below replaces that one, which closes the file.
    store.reset();
    auto memory = std::make_shared<MemoryPreferenceStore>();
    PreferenceStore::SetDefault(memory);
    EXPECT_EQ(PreferenceStore::Default(), memory);

    // If anything still held the old store, the file would stay locked and the reopening below
    // would fail.
    EXPECT_TRUE(first.expired());
    // Drops the memory store, so the next Default opens the file again and finds the value saved
    // before the swap.
    PreferenceStore::ResetDefault();
    EXPECT_EQ(PreferenceStore::Default()->GetInt("EM_REMOVE_ADS"), -1);
}

} // namespace
} // namespace platform
