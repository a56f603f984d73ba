#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/di/Deps.h"
#include "foundation/di/IInitializable.h"
#include "game/controllers/BaseBehavior.h"
#include "game/controllers/GameDataState.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// Runs numbered behaviours on named objects. No installer registers it.
class BehaviorManager : public foundation::IInitializable {
public:
    using Dependencies = engine::di::Deps<engine::di::All<BaseBehavior>, GameDataState>;
    // Two behaviours with one id fail with the map's duplicate-key error.
    BehaviorManager(std::vector<std::shared_ptr<BaseBehavior>> behaviors, std::shared_ptr<GameDataState> gameDataState);

    void Initialize() override {}
    // Starts the behaviour on the named object without waiting; an unknown id or name fails with
    // the map's missing-key error.
    void DoBehavior(const std::string& objectId, int behaviorId, const std::string& value);

private:
    std::shared_ptr<GameDataState> gameDataState;
    engine::Dictionary<int, std::shared_ptr<BaseBehavior>> cacheBehavior;
};

} // namespace game
