#pragma once

#include "platform/prefs/IPreferenceStore.h"

#include <memory>
#include <string_view>

namespace platform {

// The process's preference store, for the services that reach it as a static API. Code depends
// on IPreferenceStore; this only says which instance is the process's.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences.db";

    // The store set with SetDefault, else a SqlitePreferenceStore over kFileName in the data
    // directory, opened on the first call.
    static std::shared_ptr<IPreferenceStore> Default();
    // Tests (and the runner) choose the instance, e.g. a MemoryPreferenceStore.
    static void SetDefault(std::shared_ptr<IPreferenceStore> store);
    // Forgets the instance, closing the file once no one else holds it. Unsaved changes are lost;
    // the next Default() opens the file again.
    static void ResetDefault();
};

} // namespace platform
