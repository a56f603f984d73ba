/*
 * Keeps the user properties under snake-case keys and records what has changed since the last
 * event was sent. A set passes a null check and a comparison with the stored value before it
 * reaches both maps and the listeners, so ChangedProps gains no entry for a repeated value.
 */
#include "services/analytics/UserProperties.h"

#include "engine/log/Log.h"
#include "foundation/extensions/StringExtension.h"

namespace services {

bool UserProperties::set(AnalyticValue value, std::string_view key) {
    if (std::holds_alternative<std::monostate>(value)) return false;
    std::string snake = foundation::StringExtension::ToSnakeCase(key);
    // The comparison includes the held type: an int32 5 over a stored double 5.0 counts as a
    // change.
    if (const AnalyticValue* stored = store.Find(snake); stored != nullptr && *stored == value) return false;
    // Copied here because the next line moves both away; listeners run last and so already read
    // the new value.
    ChangedProps.Set(snake, value);
    store.Set(std::move(snake), std::move(value));
    PropertyChanged.Invoke(*this, key);
    return true;
}

const AnalyticValue* UserProperties::Find(std::string_view key) const {
    return store.Find(foundation::StringExtension::ToSnakeCase(key));
}

void UserProperties::ReportWrongType(std::string_view key, std::string_view typeName) {
    engine::Log::Error("attempted to get " + foundation::StringExtension::ToSnakeCase(key) + " by wrong type " +
                       std::string(typeName));
}

} // namespace services
