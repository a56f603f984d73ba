#include "game/scopes/LoadingSceneScope.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "game/loading/LoadingScenePresenter.h"
#include "screens/manager/ExtensionMethod.h"

namespace game {

void LoadingSceneScope::Configure(engine::di::ContainerBuilder& builder) {
    SceneScope::Configure(builder);
    // The view is in the scene; its data is the start-up, which the presenter binds itself.
    screens::ExtensionMethod::InitScreenManually<LoadingScenePresenter>(builder, false);
}

ENGINE_REGISTER_TYPE(LoadingSceneScope, "Lumbrix.") {
    engine::content::RegisterComponent<LoadingSceneScope>(module, names).Base<foundation::SceneScope>();
}

} // namespace game
