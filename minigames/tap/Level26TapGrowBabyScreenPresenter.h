#pragma once

#include "engine/di/Deps.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Camera.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/tap/Level26TapGrowBabyModel.h"
#include "minigames/tap/Level26TapGrowBabyScreenView.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>

namespace minigames {

// Level 26's tap screen on the overlay: each tap fills the ring over the baby and reports itself.
class Level26TapGrowBabyScreenPresenter
    : public template_screens::QentroBasePopupPresenter<Level26TapGrowBabyScreenView, Level26TapGrowBabyModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    Level26TapGrowBabyScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                      std::shared_ptr<foundation::ILogService> logService);

    engine::Task<void> BindData(std::shared_ptr<Level26TapGrowBabyModel> screenModel) override;
    // Once: the ring moves to where the camera sees the baby.
    void BindCirclePos(engine::Transform* babyTransform, engine::Camera* levelCamera);
    void OnClickGrowBtn();

private:
    std::shared_ptr<Level26TapGrowBabyModel> model;
    engine::Vector3 circlePos{0, 0, 0};
};

} // namespace minigames
