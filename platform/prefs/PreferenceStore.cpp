/*
 * Holds the one shared store of the process behind a mutex, creating it lazily. Callers share
 * ownership, so replacing or resetting it leaves stores already handed out alive.
 */
#include "platform/prefs/PreferenceStore.h"

#include "platform/paths/DataDirectory.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <mutex>
#include <utility>

namespace platform {

namespace {
struct DefaultState {
    std::mutex mutex;
    std::shared_ptr<IPreferenceStore> store;
};

DefaultState& State() {
    static DefaultState state;
    return state;
}
} // namespace

std::shared_ptr<IPreferenceStore> PreferenceStore::Default() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // The lock covers the opening, so simultaneous first callers get the same store. If opening
    // throws, the pointer stays null and the next call tries again.
    if (!state.store) {
        state.store = std::make_shared<SqlitePreferenceStore>(DataDirectory::Path() / kFileName);
    }
    return state.store;
}

void PreferenceStore::SetDefault(std::shared_ptr<IPreferenceStore> store) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.store = std::move(store);
}

void PreferenceStore::ResetDefault() {
    std::shared_ptr<IPreferenceStore> dropped;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Moved out under the lock but released after it, so a store's destructor does not run
        // with the mutex held.
        dropped = std::move(state.store);
    }
}

} // namespace platform
