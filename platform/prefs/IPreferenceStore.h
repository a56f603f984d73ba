#pragma once

#include <string>
#include <string_view>

namespace platform {

// The player's small key-value store: ints, floats and strings under UTF-8 keys, as the phone's
// preference store gave them. Writes are buffered: reads see them at once, but they become durable
// only at Save, all together. A key holds one value of one type; reading it as another type gives
// the default, as if it were absent (HasKey still says it is there). Main thread only; the
// implementations lock anyway, so an accidental call from a worker is not undefined behaviour.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.f) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    // True when the key holds a value of any type.
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every change since the last Save durable, at once or not at all.
    virtual void Save() = 0;
};

} // namespace platform
