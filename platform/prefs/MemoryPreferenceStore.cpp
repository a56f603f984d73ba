/*
 * Keeps two maps: reads and writes go to values_, while saved_ stands in for the disk and changes
 * only on Save. Each method holds the mutex for its whole body, so a snapshot or rollback cannot
 * interleave with a write.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

#include <string>

namespace platform {

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    return values_.GetString(key, defaultValue);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    values_.Set(key, std::string(value));
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    return values_.GetInt(key, defaultValue);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    values_.Set(key, value);
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    return values_.GetFloat(key, defaultValue);
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    values_.Set(key, value);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.Contains(key);
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    values_.Erase(key);
}

// The snapshot is left alone, so until the next Save the keys can still come back through
// DiscardUnsaved.
void MemoryPreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.Clear();
}

// Copies the whole map, so deletions are saved too; a call with nothing changed still counts.
void MemoryPreferenceStore::Save() {
    std::lock_guard lock(mutex_);
    saved_ = values_;
    ++saveCount_;
}

int MemoryPreferenceStore::SaveCount() const {
    std::lock_guard lock(mutex_);
    return saveCount_;
}

// With 5 saved and 9 written since, the key reads 5 again. Before the first Save the snapshot is
// empty, so everything goes.
void MemoryPreferenceStore::DiscardUnsaved() {
    std::lock_guard lock(mutex_);
    values_ = saved_;
}

} // namespace platform
