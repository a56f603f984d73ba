#pragma once

#include "services/analytics/AnalyticValue.h"

#include <optional>
#include <string_view>

namespace services::FirebaseExtension {

// The validity texts: "Valid" or why the analytics back-end would refuse the name or value.
inline constexpr std::string_view Valid = "Valid";
inline constexpr std::string_view NameIsNull = "Name is null";
inline constexpr std::string_view NameIsTooLong = "Name is too long";
inline constexpr std::string_view NameDoesNotStartWithLetter = "Name does not start with letter";
inline constexpr std::string_view NameContainsSpecialCharacters = "Name contains special characters";
inline constexpr std::string_view NameIsReserved = "Name is reserved from google";
inline constexpr std::string_view ParameterTooLong = "Parameter too long";

// An event or parameter name: at most 40 characters, a letter first, then letters A-Z, a-z,
// digits and "_", not starting "firebase_", "google_" or "ga_".
std::string_view IsNameValid(std::optional<std::string_view> str);
// A value whose text has at most 100 characters; null is valid.
std::string_view IsParameterValueValid(const AnalyticValue& obj);

} // namespace services::FirebaseExtension
