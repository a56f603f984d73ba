#pragma once

#include "platform/prefs/IPreferenceStore.h"
#include "platform/prefs/PreferenceValues.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace platform {

// The preference store over one SQLite file. The whole store is read at open and served from
// memory; Save writes the changes since the last Save in one transaction (WAL journal,
// synchronous=FULL), so a crash or kill at any moment leaves the last saved state or the new one.
// Unsaved changes never reach the file: destroying the store without Save drops them, as a
// process dying on the device would.
//
// A file that is not a readable store (not a database, corrupt, not our table) is logged, moved
// aside to the first free backup name, "<file>.corrupt", then "<file>.corrupt.1", ... (its journal
// files likewise; an earlier backup is never replaced) and the store starts empty, so one broken
// file cannot break every later launch. Other failures (permissions, a file of a newer format)
// throw PreferenceStoreException and leave the file alone.
//
// One store per file: the file is held in exclusive locking mode, so opening it a second time,
// in this process or another, fails with PreferenceStoreException while the first is open.
class SqlitePreferenceStore final : public IPreferenceStore {
public:
    explicit SqlitePreferenceStore(std::filesystem::path path);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const override;
    void SetFloat(std::string_view key, float value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Throws PreferenceStoreException when the file cannot be written; the changes stay pending.
    void Save() override;

private:
    class Database;

    void SetLocked(std::string_view key, PreferenceValue value);

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::unique_ptr<Database> database_;
    PreferenceValues values_;
    // Keys changed since the last Save; their current state (value or absent) is what Save writes.
    std::set<std::string, std::less<>> changed_;
    bool clearPending_ = false;
};

} // namespace platform
