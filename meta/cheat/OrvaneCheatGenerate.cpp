/*
 * Asks the asset service to instantiate the panel template and moves on: Initialize does not wait
 * for the task, so code that runs after it cannot count on the panel being there yet.
 */
#include "meta/cheat/OrvaneCheatGenerate.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/types/RegisterType.h"
#include "foundation/assets/IGameAssets.h"

namespace meta {

OrvaneCheatGenerate::OrvaneCheatGenerate(std::shared_ptr<foundation::IGameAssets> gameAssets)
    : gameAssets(std::move(gameAssets)) {}

void OrvaneCheatGenerate::Initialize() {
    gameAssets->InstantiateAsync(CheatViewKey, engine::Vector3(), engine::Quaternion::Identity(), nullptr, true).Forget();
}

ENGINE_REGISTER_TYPE(OrvaneCheatGenerate, "Qentro.Cheat.") {
    module.Class<OrvaneCheatGenerate>(names).Interface<foundation::IInitializable>();
    engine::di::Injectable<OrvaneCheatGenerate>();
}

} // namespace meta
