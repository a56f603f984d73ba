/*
 * Answers questions about room progress and changes it directly in the shared data object's map,
 * so a change shows in the next read.
 */
#include "decor/data/RoomDecorLocalDataController.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

#include <utility>

namespace decor {

RoomDecorLocalDataController::RoomDecorLocalDataController(std::shared_ptr<RoomDecorLocalData> roomDecorLocalData)
    : data(std::move(roomDecorLocalData)) {}

bool RoomDecorLocalDataController::HasBoughtRoom(const std::string& roomId) const {
    return data->DecorRoomModels.ContainsKey(roomId);
}

// A missing room and a room bought with nothing repaired both give -1; only HasBoughtRoom tells
// them apart.
int RoomDecorLocalDataController::GetDecorRoomLevel(const std::string& roomId) const {
    const int* level = data->DecorRoomModels.Find(roomId);
    return level != nullptr ? *level : -1;
}

void RoomDecorLocalDataController::BuyRoom(const std::string& roomName) { data->DecorRoomModels.Add(roomName, -1); }

// The level is absolute, not a step: passing 3 leaves 3, whatever was stored before.
void RoomDecorLocalDataController::RepairItem(const std::string& roomName, int level) {
    data->DecorRoomModels.Set(roomName, level);
}

ENGINE_REGISTER_TYPE(RoomDecorLocalDataController, "Lumbrix.Decor.") {
    module.Class<RoomDecorLocalDataController>(names);
    engine::di::Injectable<RoomDecorLocalDataController>();
}

} // namespace decor
