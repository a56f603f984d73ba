/*
 * Indexes the injected getters by the game type each reports, then looks one up per call to run it
 * or read its data.
 */
#include "game/data/GetDataSystem.h"

#include "engine/types/RegisterType.h"

namespace game {

GetDataSystem::GetDataSystem(std::vector<std::shared_ptr<BaseGetData>> getters) {
    for (auto& getter : getters) {
        // The id is read before the move: inside the Add call, argument order is unspecified and
        // the pointer could already be empty.
        const std::string id = getter->GameTypeID();
        dictionaryBaseGetData.Add(id, std::move(getter));
    }
}

void GetDataSystem::Execute(const std::string& gametype) { dictionaryBaseGetData.At(gametype)->Execute(); }

ENGINE_REGISTER_TYPE(GetDataSystem, "Lumbrix.") {
    module.Class<GetDataSystem>(names);
}

} // namespace game
