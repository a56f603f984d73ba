#pragma once

#include <functional>
#include <utility>

namespace foundation::DictionaryExtensions {

// The value under key. When the key is absent, valueFunc() is called once and its result added
// first; a present key never calls it. Works with any map offering find, end and emplace.
template <class Map, class Key, class ValueFunc>
auto& GetOrAdd(Map& dictionary, const Key& key, ValueFunc&& valueFunc) {
    if (auto found = dictionary.find(key); found != dictionary.end()) return found->second;
    auto value = std::invoke(valueFunc);
    return dictionary.emplace(key, std::move(value)).first->second;
}

} // namespace foundation::DictionaryExtensions
