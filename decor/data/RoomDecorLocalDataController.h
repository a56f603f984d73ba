#pragma once

#include "decor/data/RoomDecorLocalData.h"
#include "engine/di/Deps.h"

#include <memory>
#include <string>

namespace decor {

// Reads and writes the stored room progress held by the player-data store. Nothing here saves:
// the progress reaches storage with the next save of all player data.
class RoomDecorLocalDataController {
public:
    using Dependencies = engine::di::Deps<RoomDecorLocalData>;
    explicit RoomDecorLocalDataController(std::shared_ptr<RoomDecorLocalData> roomDecorLocalData);

    bool HasBoughtRoom(const std::string& roomId) const;
    // The stored value, -1 for a room not bought.
    int GetDecorRoomLevel(const std::string& roomId) const;
    // Stores -1; a room already bought fails with the map's duplicate-key error.
    void BuyRoom(const std::string& roomName);
    void RepairItem(const std::string& roomName, int level);

private:
    std::shared_ptr<RoomDecorLocalData> data;
};

} // namespace decor
