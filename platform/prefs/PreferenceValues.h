#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<std::string, int, float>;

// The typed key-value map behind every preference store: one value per key, read back only as the
// type it was written with.
class PreferenceValues {
public:
    using Map = std::map<std::string, PreferenceValue, std::less<>>;

    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;

    const PreferenceValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Set(std::string_view key, PreferenceValue value);
    // False when the key was absent.
    bool Erase(std::string_view key);
    void Clear() { values_.clear(); }

    const Map& Entries() const { return values_; }

private:
    Map values_;
};

} // namespace platform
