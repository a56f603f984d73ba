/*
 * Finds the game's data directory and creates it on request. Resolve tries the sources in order
 * and returns at the first usable one; Path builds on it and touches the disk. The override is
 * process-wide state behind a mutex, read afresh on each call, so a change affects later calls but
 * not paths already returned.
 */
#include "platform/paths/DataDirectory.h"

#include "engine/core/Exceptions.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {

namespace {
struct OverrideState {
    std::mutex mutex;
    std::optional<std::filesystem::path> path;
};

// A function-local static is built on first use, so the override can be set even during another
// file's static initialisation.
OverrideState& Override() {
    static OverrideState state;
    return state;
}

// A variable set to the empty string counts as unset, so the search moves on to the next source.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// $HOME, else the account's home from the password database (a service started without HOME).
std::optional<std::filesystem::path> HomeDirectory() {
    if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home);
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with a null result when the user has no entry, so both are tested. The
    // entry's strings lie in buffer, so the directory is copied into a path before buffer goes
    // away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return std::filesystem::path(found->pw_dir);
    }
    return std::nullopt;
}
} // namespace

std::filesystem::path DataDirectory::Resolve() {
    {
        auto& state = Override();
        std::lock_guard lock(state.mutex);
        if (state.path) return std::filesystem::absolute(*state.path);
    }
    if (const char* explicitDir = NonEmptyEnv(kEnvironmentVariable)) {
        return std::filesystem::absolute(explicitDir);
    }
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) {
        const std::filesystem::path base(xdg);
        // A relative value is skipped and the home directory is tried next: with HOME=/srv/game
        // the result is /srv/game/.local/share/puzzle-game.
        if (base.is_absolute()) return base / kAppFolder;
    }
    if (auto home = HomeDirectory()) return *home / ".local" / "share" / kAppFolder;
    throw engine::InvalidOperationException(
        "No data directory: set GAME_DATA_DIR, XDG_DATA_HOME or HOME.");
}

std::filesystem::path DataDirectory::Path() {
    std::filesystem::path path = Resolve();
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path)) {
        throw engine::InvalidOperationException("Cannot create the data directory " + path.string() +
                                                (error ? ": " + error.message() : ""));
    }
    return path;
}

void DataDirectory::SetOverride(std::filesystem::path path) {
    // Thrown before the state is touched, so an earlier override stays in force.
    if (path.empty()) throw engine::ArgumentException("The data directory must not be empty.", "path");
    auto& state = Override();
    std::lock_guard lock(state.mutex);
    state.path = std::move(path);
}

void DataDirectory::ResetOverride() {
    auto& state = Override();
    std::lock_guard lock(state.mutex);
    state.path.reset();
}

} // namespace platform
