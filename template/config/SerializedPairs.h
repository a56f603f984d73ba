#pragma once

#include <boost/describe/class.hpp>

#include <vector>

namespace game_template {

// A dictionary of a settings asset as the asset stores it: parallel keys and values. Nothing reads
// these maps in this game; they become the services' SerializableDictionary (which rebuilds the
// pairs after a load) when the ad configuration brings it.
template <class TKey, class TValue>
struct SerializedPairs {
    std::vector<TKey> keys;
    std::vector<TValue> values;

    BOOST_DESCRIBE_CLASS(SerializedPairs, (), (keys, values), (), ())
};

} // namespace game_template
