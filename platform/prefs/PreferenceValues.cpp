/*
 * Keeps each value in a variant, whose active type decides which getter can see it. The getters
 * share one lookup and one type check, and nothing is converted between types.
 */
#include "platform/prefs/PreferenceValues.h"

#include <utility>

namespace platform {

namespace {
// D is separate from T so that a string_view default becomes a std::string only when it is needed.
template <typename T, typename D>
T ValueOr(const PreferenceValue* value, D&& defaultValue) {
    if (value != nullptr) {
        if (const T* typed = std::get_if<T>(value)) return *typed;
    }
    return T(std::forward<D>(defaultValue));
}
} // namespace

std::string PreferenceValues::GetString(std::string_view key, std::string_view defaultValue) const {
    return ValueOr<std::string>(Find(key), defaultValue);
}

int PreferenceValues::GetInt(std::string_view key, int defaultValue) const {
    return ValueOr<int>(Find(key), defaultValue);
}

float PreferenceValues::GetFloat(std::string_view key, float defaultValue) const {
    return ValueOr<float>(Find(key), defaultValue);
}

// The pointer stays valid until its key is erased or the map is cleared; adding other keys does
// not move it.
const PreferenceValue* PreferenceValues::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void PreferenceValues::Set(std::string_view key, PreferenceValue value) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        // The new value may change the type: after int 3 is replaced by float 1.5, GetInt gives
        // its default.
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

bool PreferenceValues::Erase(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return false;
    values_.erase(found);
    return true;
}

} // namespace platform
