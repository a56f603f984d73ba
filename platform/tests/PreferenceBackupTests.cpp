// Every unreadable preference file is kept: a later one never replaces an earlier backup.
#include "platform/prefs/SqlitePreferenceStore.h"

#include "testkit/LogCapture.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace platform {
namespace {

// Returns the file byte for byte. A file that cannot be opened reads as an empty string, so a
// missing backup fails the comparison instead of throwing.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PreferenceBackupTests, EachUnreadableFileGetsABackupOfItsOwn) {
    testkit::TempDirectory dir;
    const auto file = dir / "prefs.db";
    const std::string broken[] = {"first broken profile\n", "second broken profile\n", "third broken profile\n"};
    testkit::LogCapture log;
    for (const std::string& text : broken) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the store opens the file. Truncating replaces the working database that the
        // previous round saved.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        SqlitePreferenceStore store(file);
        store.SetString("k", "v");
        store.Save();
    }
    // The first backup has no number; later ones count up from 1.
    EXPECT_EQ(Read(dir / "prefs.db.corrupt"), broken[0]);
    EXPECT_EQ(Read(dir / "prefs.db.corrupt.1"), broken[1]);
    EXPECT_EQ(Read(dir / "prefs.db.corrupt.2"), broken[2]);
    // The log names the backup each file went to.
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, (dir / "prefs.db.corrupt.2").string()));
}

TEST(PreferenceBackupTests, ABackupNameTakenOnlyByAJournalIsSkipped) {
    testkit::TempDirectory dir;
    const auto file = dir / "prefs.db";
    // SQLite pairs a database with the journal named after it plus "-wal", so a backup called
    // prefs.db.corrupt would be matched with this old journal. The name therefore counts as taken,
    // and the backup goes to number 1.
    std::ofstream(dir / "prefs.db.corrupt-wal", std::ios::binary) << "journal of an older backup";
    std::ofstream(file, std::ios::binary) << "broken profile\n";
    testkit::LogCapture log;
    SqlitePreferenceStore store(file);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db.corrupt"));
    EXPECT_EQ(Read(dir / "prefs.db.corrupt.1"), "broken profile\n");
    EXPECT_EQ(Read(dir / "prefs.db.corrupt-wal"), "journal of an older backup");
}

} // namespace
} // namespace platform
