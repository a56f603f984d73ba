#pragma once

#include "engine/collections/Dictionary.h"
#include "foundation/userdata/ILocalData.h"

#include <boost/describe/class.hpp>

#include <string>

namespace decor {

// The player's decor progress, stored under "LD-RoomDecorLocalData" with the next save of all
// player data: room name -> progress, a JSON object of integers. A room absent is not bought, -1
// is bought with nothing repaired, k >= 0 bought with its first k items repaired.
class RoomDecorLocalData : public foundation::ILocalData {
public:
    engine::Dictionary<std::string, int> DecorRoomModels;

    void Init() override {}

    BOOST_DESCRIBE_CLASS(RoomDecorLocalData, (), (DecorRoomModels), (), ())
};

} // namespace decor
