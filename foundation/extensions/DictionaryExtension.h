#pragma once

#include <type_traits>

namespace foundation::DictionaryExtension {

// A new map with the same key-value pairs, built with the map type's default hashing and
// equality (or ordering), in the source's iteration order.
template <class Map>
    requires(!std::is_pointer_v<Map>)
Map Copy(const Map& source) {
    Map copy;
    for (const auto& [key, value] : source) copy.emplace(key, value);
    return copy;
}

// An absent source gives a new empty map.
template <class Map>
Map Copy(const Map* source) {
    return source != nullptr ? Copy(*source) : Map{};
}

} // namespace foundation::DictionaryExtension
