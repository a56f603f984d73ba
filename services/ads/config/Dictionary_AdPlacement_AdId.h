#pragma once

#include "services/ads/AdId.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/config/SerializableDictionary.h"

#include <boost/describe/class.hpp>

namespace services {

// Keys read from an asset are plain placements; lookups work because placements compare by name.
class Dictionary_AdPlacement_AdId : public SerializableDictionary<AdPlacement, AdId> {
public:
    using Base = SerializableDictionary<AdPlacement, AdId>;
    BOOST_DESCRIBE_CLASS(Dictionary_AdPlacement_AdId, (Base), (), (), ())
};

} // namespace services
