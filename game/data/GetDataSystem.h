#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/core/Exceptions.h"
#include "engine/di/Deps.h"
#include "game/data/BaseGetData.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The data getters by game type. Nothing in the game constructs it.
class GetDataSystem {
public:
    using Dependencies = engine::di::Deps<engine::di::All<BaseGetData>>;
    // Two getters of one type fail with the map's duplicate-key error.
    explicit GetDataSystem(std::vector<std::shared_ptr<BaseGetData>> getters);

    // The data of the getter of gametype, as a T (InvalidCastException when it is not one); gameId
    // is not read. An unknown type fails with the map's missing-key error.
    template <class T>
    T GetBaseGetData(const std::string& gametype, int /*gameId*/) {
        const std::any& data = dictionaryBaseGetData.At(gametype)->BlueprintData;
        if (const T* value = std::any_cast<T>(&data)) return *value;
        throw engine::InvalidCastException("Specified cast is not valid.");
    }
    void Execute(const std::string& gametype);

private:
    engine::Dictionary<std::string, std::shared_ptr<BaseGetData>> dictionaryBaseGetData;
};

} // namespace game
