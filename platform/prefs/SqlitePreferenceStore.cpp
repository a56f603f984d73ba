/*
 * Keeps preferences in memory and mirrors them to one SQLite file. Opening runs in a fixed order:
 * lock, integrity check, schema check, switch to WAL, create the table if the file is new, then
 * load the rows into values_. After that the getters and setters touch only memory, while changed_
 * and clearPending_ record what Save must still write. mutex_ guards that state and the connection
 * as well. Inside this code a damaged or foreign file travels as UnreadableStore, which the
 * store's constructor answers by starting afresh and Save turns into PreferenceStoreException.
 */
#include "platform/prefs/SqlitePreferenceStore.h"

#include "engine/log/Log.h"
#include "platform/prefs/CorruptBackupName.h"
#include "platform/prefs/PreferenceStoreException.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

namespace {
constexpr int kSchemaVersion = 1;

// How a value is kept in the kind column; the value column has no declared type, so SQLite stores
// each value with its own storage class and never converts it.
enum class ValueKind : std::int64_t { String = 0, Int = 1, Float = 2 };

// The file is not something we can read as a store: the caller moves it aside.
class UnreadableStore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The low byte of an extended result code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267
// & 0xff gives 11, SQLITE_CORRUPT. Without the mask the extended variants would not count as
// unreadable.
bool IsUnreadable(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The single place where an SQLite code becomes an exception, so the choice between moving the
// file aside and reporting an error is made here. The text is copied before the throw because
// unwinding may finalize statements or close the connection, and sqlite3_errmsg does not outlive
// that.
[[noreturn]] void Fail(sqlite3* db, int code, std::string_view what) {
    std::string message(what);
    message += ": ";
    message += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (IsUnreadable(code)) throw UnreadableStore(message);
    throw PreferenceStoreException(message);
}

// Owns one prepared statement and turns SQLite errors into exceptions through Fail. It must be
// destroyed before its connection is closed, which is why Close drops the statements first.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql) : db_(db) {
        const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
        // The destructor does not run when a constructor throws, but nothing leaks: a failed
        // prepare leaves stmt_ null.
        if (rc != SQLITE_OK) Fail(db, rc, "Preparing a preference statement");
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* Get() const { return stmt_; }

    // True while there is a row.
    bool Step(std::string_view what) {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail(db_, rc, what);
    }
    // For statements whose rows do not matter. The reset at the end is reached only on success;
    // after a throw the caller must call Reset before the statement is bound again, as Write does.
    void Run(std::string_view what) {
        while (Step(what)) {
        }
        Reset();
    }
    // The result of sqlite3_reset is ignored because it only repeats the error of the last step,
    // which Step has already thrown. Clearing the bindings also drops the pointers that BindText
    // left behind.
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    // SQLITE_STATIC makes SQLite keep the pointer and not a copy, so the text must stay alive and
    // unchanged until Reset. The length is passed explicitly, so the text needs no terminator.
    void BindText(int index, std::string_view text) {
        Check(sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    void BindInt(int index, std::int64_t value) { Check(sqlite3_bind_int64(stmt_, index, value)); }
    // NaN is kept as NULL (SQLite has no NaN); loading reads a NULL float back as NaN.
    void BindDouble(int index, double value) {
        Check(std::isnan(value) ? sqlite3_bind_null(stmt_, index) : sqlite3_bind_double(stmt_, index, value));
    }
    std::string ColumnText(int index) const {
        // The text is asked for before the size, since sqlite3_column_text may convert the value
        // and sqlite3_column_bytes then counts the converted form. NULL becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        const int size = sqlite3_column_bytes(stmt_, index);
        return text != nullptr ? std::string(text, static_cast<std::size_t>(size)) : std::string();
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) Fail(db_, rc, "Binding a preference value");
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The one text a single-row pragma answers.
std::string QueryText(sqlite3* db, std::string_view sql) {
    Statement statement(db, sql);
    return statement.Step(sql) ? statement.ColumnText(0) : std::string();
}

// Gives 0 when there is no row. CheckSchema also gets 0 from user_version for a file whose version
// was never set.
std::int64_t QueryInt(sqlite3* db, std::string_view sql) {
    Statement statement(db, sql);
    return statement.Step(sql) ? sqlite3_column_int64(statement.Get(), 0) : 0;
}

// Rows the SQL answers with are dropped, and the SQL itself becomes the start of the error
// message.
void Exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc, sql);
}

// Appends to the name without a separator, so "prefs.db" and "-wal" give "prefs.db-wal", the way
// SQLite names its side files.
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// The side files that can hold data of the database, so they have to travel with it. "-shm" is
// absent because it is only an index into the WAL.
constexpr const char* kJournals[] = {"-wal", "-journal"};

// The store writes the file and creates its journals beside it.
bool Writable(const std::filesystem::path& path) {
    // A bare file name has an empty parent path, which access would reject, so the current folder
    // stands in for it.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (access(folder.c_str(), W_OK) != 0) return false;
    // A missing file counts as writable once its folder is, because opening would create it.
    return access(path.c_str(), F_OK) != 0 || access(path.c_str(), W_OK) == 0;
}

// The first backup name whose file and journals are all free: an earlier backup is never replaced.
std::filesystem::path FreeBackupPath(const std::filesystem::path& path) {
    for (int attempt = 0;; ++attempt) {
        const std::filesystem::path candidate = CorruptBackupName(path.string(), attempt);
        std::error_code error;
        // symlink_status does not follow links, so even a link whose target is gone counts as
        // taken.
        bool taken = std::filesystem::exists(std::filesystem::symlink_status(candidate, error));
        for (const char* journal : kJournals) {
            // A leftover journal alone blocks a name too. If "x.corrupt" is free but
            // "x.corrupt-wal" exists, the next attempt is tried, as otherwise the moved file would
            // end up beside a journal from another database.
            taken = taken || std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(candidate, journal), error));
        }
        if (!taken) return candidate;
    }
}

// The broken file goes aside to `backup` with any journal SQLite left beside it, so the copy is
// complete and nothing of it is read into the new store.
void MoveAside(const std::filesystem::path& path, const std::filesystem::path& backup) {
    std::error_code error;
    std::filesystem::rename(path, backup, error);
    // A failed rename matters only if the file is still there; if it has vanished, the way is
    // already clear for a new store.
    if (error && std::filesystem::exists(path)) {
        throw PreferenceStoreException("Cannot move the unreadable preference file " + path.string() +
                                       " aside: " + error.message());
    }
    for (const char* journal : kJournals) {
        const auto journalPath = WithSuffix(path, journal);
        if (!std::filesystem::exists(journalPath, error)) continue;
        std::filesystem::rename(journalPath, WithSuffix(backup, journal), error);
        // A journal that cannot be moved is deleted, since leaving it would put it beside the new
        // database under the name SQLite looks for.
        if (error) std::filesystem::remove(journalPath, error);
    }
    // SQLite rebuilds the shared-memory index from the WAL, so the old one is removed and not kept
    // with the backup.
    std::filesystem::remove(WithSuffix(path, "-shm"), error);
}
} // namespace

// One open connection with its prepared statements. The constructor either finishes with a loaded,
// writable store or closes everything and throws. The connection has no lock of its own, so calls
// must not overlap; the store makes them under mutex_.
class SqlitePreferenceStore::Database {
public:
    // Opens the file and reads every entry into values. Throws UnreadableStore for a file that is
    // not a store, PreferenceStoreException for anything else.
    Database(const std::filesystem::path& path, PreferenceValues& values) {
        // NOMUTEX drops SQLite's own lock on the connection, which leaves serializing the calls to
        // the owner.
        const int rc = sqlite3_open_v2(path.c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                       nullptr);
        if (rc != SQLITE_OK) {
            const std::string message = "Cannot open the preference file " + path.string() + ": " +
                                        (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
            // SQLite usually hands back a handle even when opening fails, and it must still be
            // closed. The message is built first because it is read from that handle.
            sqlite3_close(db_);
            db_ = nullptr;
            throw PreferenceStoreException(message);
        }
        try {
            sqlite3_extended_result_codes(db_, 1);
            // Exclusive before the first read: the file is ours alone while open, and WAL needs
            // no shared-memory index then.
            Exec(db_, "PRAGMA locking_mode=EXCLUSIVE");
            // Judge the file before changing anything in it, so a file moved aside is as found.
            if (const auto check = QueryText(db_, "PRAGMA quick_check"); check != "ok") {
                throw UnreadableStore("integrity check: " + check);
            }
            // For a file of our version this also prepares the statements, so a missing or altered
            // table is found before the journal mode is changed.
            CheckSchema(path);
            if (QueryText(db_, "PRAGMA journal_mode=WAL") != "wal") {
                throw PreferenceStoreException("The preference file " + path.string() +
                                               " cannot use a write-ahead log");
            }
            Exec(db_, "PRAGMA synchronous=FULL");
            PrepareSchema();
            Load(values);
        } catch (...) {
            // The destructor does not run for an object whose constructor threw, so the connection
            // is closed here. The store also relies on this when it renames the file afterwards.
            Close();
            throw;
        }
    }
    ~Database() { Close(); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Writes the current state of the changed keys (and a clear first) in one transaction.
    void Write(const PreferenceValues& values, const std::set<std::string, std::less<>>& changed,
               bool clearFirst) {
        // IMMEDIATE takes the write lock at once, so a lock problem shows up before any row has
        // changed.
        Exec(db_, "BEGIN IMMEDIATE");
        try {
            // The clear has to come first, because the changed keys were set after it. DeleteAll
            // followed by SetInt("a", 1) thus leaves exactly one row, "a".
            if (clearFirst) clear_->Run("Clearing the preferences");
            for (const auto& key : changed) {
                const PreferenceValue* value = values.Find(key);
                // A changed key without a value was deleted. A key that was set and deleted
                // between two saves has no row, and the DELETE then simply matches nothing.
                if (value == nullptr) {
                    erase_->BindText(1, key);
                    erase_->Run("Deleting a preference");
                    continue;
                }
                upsert_->BindText(1, key);
                std::visit(
                    [this](const auto& typed) {
                        using T = std::decay_t<decltype(typed)>;
                        if constexpr (std::is_same_v<T, std::string>) {
                            upsert_->BindInt(2, static_cast<std::int64_t>(ValueKind::String));
                            upsert_->BindText(3, typed);
                        } else if constexpr (std::is_same_v<T, int>) {
                            upsert_->BindInt(2, static_cast<std::int64_t>(ValueKind::Int));
                            upsert_->BindInt(3, typed);
                        } else {
                            upsert_->BindInt(2, static_cast<std::int64_t>(ValueKind::Float));
                            // Every float is exactly representable as a double, so the cast in
                            // Load gives back the same value.
                            upsert_->BindDouble(3, static_cast<double>(typed));
                        }
                    },
                    *value);
                upsert_->Run("Writing a preference");
            }
            Exec(db_, "COMMIT");
        } catch (...) {
            // The statement that failed is still mid-run with its bindings. It is reset so that
            // the next Write can bind it again, and before the rollback so that it no longer takes
            // part in the transaction.
            upsert_->Reset();
            erase_->Reset();
            clear_->Reset();
            // A failed COMMIT may already have rolled back; then there is nothing to undo.
            if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    // Throws for a file we must not use: a newer build's, or a database that is not ours.
    void CheckSchema(const std::filesystem::path& path) {
        version_ = QueryInt(db_, "PRAGMA user_version");
        if (version_ > kSchemaVersion) {
            // A newer build's file: keep it for that build rather than discard it.
            throw PreferenceStoreException("The preference file " + path.string() + " has format " +
                                           std::to_string(version_) + ", newer than this build reads");
        }
        // Unversioned is a new, empty file, or a database that is not ours.
        if (version_ == 0 && QueryInt(db_, "SELECT count(*) FROM sqlite_schema") != 0) {
            // A version of 0 together with existing tables means another program's database, so
            // our table must not be added to it.
            throw UnreadableStore("a database that holds no preferences");
        }
        if (version_ == kSchemaVersion) PrepareStatements();
    }

    void PrepareStatements() {
        // Our version but not our table (edited by hand, or damaged): unreadable.
        try {
            // Preparing compiles the SQL against the schema, so a missing table or column fails
            // here and not at the first read or save.
            select_ = std::make_unique<Statement>(db_, "SELECT key, kind, value FROM prefs");
            upsert_ = std::make_unique<Statement>(
                db_, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
            erase_ = std::make_unique<Statement>(db_, "DELETE FROM prefs WHERE key = ?1");
            clear_ = std::make_unique<Statement>(db_, "DELETE FROM prefs");
        } catch (const PreferenceStoreException& e) {
            // Fail reports "no such table" as a plain PreferenceStoreException, which would stop
            // the open. Rethrowing it as UnreadableStore sends the file down the path that moves
            // it aside.
            throw UnreadableStore(e.what());
        }
    }

    // Table and version are committed together. A crash between them would otherwise leave a table
    // with version 0, which CheckSchema takes for a foreign database at the next open.
    void PrepareSchema() {
        if (version_ == 0) {
            Exec(db_, "BEGIN IMMEDIATE");
            try {
                Exec(db_, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
                Exec(db_, "PRAGMA user_version=1");
                Exec(db_, "COMMIT");
            } catch (...) {
                if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }
        // CheckSchema has already prepared the statements for an existing file; a new file could
        // not have them until its table was there.
        if (!select_) PrepareStatements();
    }

    // Each row must match in both kind and storage class. A row that does not is skipped with a
    // warning, so one bad value does not cost the rest.
    void Load(PreferenceValues& values) {
        Statement& select = *select_;
        while (select.Step("Reading the preferences")) {
            std::string key = select.ColumnText(0);
            const std::int64_t kind = sqlite3_column_int64(select.Get(), 1);
            const int storage = sqlite3_column_type(select.Get(), 2);
            if (kind == static_cast<std::int64_t>(ValueKind::String) && storage != SQLITE_NULL) {
                values.Set(key, select.ColumnText(2));
            } else if (kind == static_cast<std::int64_t>(ValueKind::Int) && storage == SQLITE_INTEGER) {
                const std::int64_t value = sqlite3_column_int64(select.Get(), 2);
                // SQLite integers have 64 bits. A stored 3000000000 does not fit a 32-bit int and
                // is skipped, where a cast would have yielded a different number.
                if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
                    Skip(key);
                    continue;
                }
                values.Set(key, static_cast<int>(value));
            } else if (kind == static_cast<std::int64_t>(ValueKind::Float) && storage == SQLITE_NULL) {
                values.Set(key, std::numeric_limits<float>::quiet_NaN());
            } else if (kind == static_cast<std::int64_t>(ValueKind::Float) &&
                       (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
                const double value = sqlite3_column_double(select.Get(), 2);
                // 1e39 is finite but above the float maximum of about 3.4e38, so it is skipped.
                // Infinity passes, because a float can hold it.
                if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
                    Skip(key);
                    continue;
                }
                values.Set(key, static_cast<float>(value));
            } else {
                Skip(key);
            }
        }
        // Rows are read once per open, so the statement is finalized here and not kept like the
        // other three.
        select_.reset();
    }

    // The row itself stays in the file. Setting the key later overwrites it, and the clear after
    // DeleteAll removes it.
    static void Skip(const std::string& key) {
        engine::Log::Warning("Preference \"" + key + "\" has a value this build cannot read; it is ignored");
    }

    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // unfinalized ones. Calling this twice does no harm: the pointers are null by then, and
    // closing a null handle does nothing.
    void Close() {
        select_.reset();
        erase_.reset();
        upsert_.reset();
        clear_.reset();
        sqlite3_close(db_);
        db_ = nullptr;
    }

    sqlite3* db_ = nullptr;
    std::int64_t version_ = 0;
    std::unique_ptr<Statement> select_;
    std::unique_ptr<Statement> upsert_;
    std::unique_ptr<Statement> erase_;
    std::unique_ptr<Statement> clear_;
};

// Tries to open the file and, only if it is unreadable, moves it aside and tries once more. The
// handlers belong to the same try, so an exception thrown while recovering goes straight to the
// caller.
SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path) : path_(std::move(path)) {
    try {
        database_ = std::make_unique<Database>(path_, values_);
    } catch (const PreferenceStoreException& e) {
        // SQLite reports a folder or file it may not write as a "disk I/O error": say what it is.
        if (!Writable(path_)) {
            throw PreferenceStoreException("The preference file " + path_.string() +
                                           " cannot be opened: the file or its folder is not writable (" + e.what() +
                                           ")");
        }
        throw;
    } catch (const UnreadableStore& e) {
        const std::filesystem::path backup = FreeBackupPath(path_);
        engine::Log::Error("The preference file " + path_.string() + " is unreadable (" + e.what() +
                           "); it is moved aside to " + backup.string() + " and the preferences start empty");
        // Load may have stored some rows before it met the damage; they must not show up in a
        // store that is meant to start empty.
        values_.Clear();
        // The failed Database has already closed its connection, so SQLite no longer holds the
        // file. The move must come before the second open, which would otherwise find the same
        // file again.
        MoveAside(path_, backup);
        try {
            database_ = std::make_unique<Database>(path_, values_);
        } catch (const UnreadableStore& again) {
            // UnreadableStore is private to this code, so it is translated before it can reach a
            // caller. There is no third attempt.
            throw PreferenceStoreException(std::string("A new preference file cannot be made: ") + again.what());
        }
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

// The getters read only memory and return copies, so nothing points into values_ once the lock is
// released.
std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    return values_.GetString(key, defaultValue);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    SetLocked(key, std::string(value));
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    return values_.GetInt(key, defaultValue);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    SetLocked(key, value);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    return values_.GetFloat(key, defaultValue);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    SetLocked(key, value);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.Contains(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    // A key that was not there is not recorded, so deleting it does not cause a write at the next
    // Save.
    if (values_.Erase(key)) changed_.emplace(key);
}

void SqlitePreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.Clear();
    // Earlier changes no longer matter, as the pending clear removes their rows. Keys set from
    // here on are collected anew and written after it.
    changed_.clear();
    clearPending_ = true;
}

// The lock is held through the disk write, so getters and setters on other threads wait, and no
// change can slip in between writing and forgetting the pending set.
void SqlitePreferenceStore::Save() {
    std::lock_guard lock(mutex_);
    if (changed_.empty() && !clearPending_) return;
    try {
        database_->Write(values_, changed_, clearPending_);
    } catch (const UnreadableStore& e) {
        // Damage found while writing: the file is left for the next open to judge.
        throw PreferenceStoreException(std::string("Saving the preferences failed: ") + e.what());
    }
    // Reached only after a successful commit. If Write throws, both records remain and the next
    // Save tries the same changes again.
    changed_.clear();
    clearPending_ = false;
}

// The caller must already hold mutex_, which is not recursive. A key is recorded even when its new
// value equals the old one, and the lookup by string_view avoids building a string for a key
// already recorded.
void SqlitePreferenceStore::SetLocked(std::string_view key, PreferenceValue value) {
    values_.Set(key, std::move(value));
    if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

} // namespace platform
