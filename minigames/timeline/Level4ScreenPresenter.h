#pragma once

#include "engine/di/Deps.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/log/ILogService.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/timeline/Level4ScreenModel.h"
#include "minigames/timeline/Level4ScreenView.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"

#include <memory>
#include <vector>

namespace minigames {

// Level 4's own option screen. It has no view key, so the screen manager cannot open it.
class Level4ScreenPresenter : public template_screens::QentroBaseScreenPresenter<Level4ScreenView> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ObjectPoolManager,
                                          foundation::ILogService, foundation::IGameAssets>;
    Level4ScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                          std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
                          std::shared_ptr<foundation::ILogService> logService,
                          std::shared_ptr<foundation::IGameAssets> gameAssets);

    engine::Task<void> BindData() override;
    // One pooled "Level4ScreenOption" per model, in order, under the view's OptionHolder; the
    // options are spawned, not bound.
    void BindModel(std::vector<Level4ScreenModel> models);

private:
    static engine::Task<void> SpawnOptions(std::shared_ptr<foundation::ObjectPoolManager> pool,
                                           engine::Ref<engine::Transform> holder, std::size_t count);

    std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager;
    std::shared_ptr<foundation::IGameAssets> gameAssets;
};

} // namespace minigames
