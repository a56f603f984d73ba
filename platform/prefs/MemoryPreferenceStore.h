#pragma once

#include "platform/prefs/IPreferenceStore.h"
#include "platform/prefs/PreferenceValues.h"

#include <mutex>

namespace platform {

// A preference store in memory, for tests of the subsystems that keep data in it. Save keeps a
// snapshot; DiscardUnsaved goes back to it, as a restart without saving would.
class MemoryPreferenceStore final : public IPreferenceStore {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const override;
    void SetFloat(std::string_view key, float value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

    // Test controls.
    int SaveCount() const;
    void DiscardUnsaved();

private:
    mutable std::mutex mutex_;
    PreferenceValues values_;
    PreferenceValues saved_;
    int saveCount_ = 0;
};

} // namespace platform
