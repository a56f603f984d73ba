#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "meta/racing/QentroEventRacingDataController.h"
#include "meta/racing/QentroRacingEventScreenView.h"
#include "screens/widgets/AutoCooldownTimer.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>
#include <vector>

namespace meta {

// The racing popup (template "QentroRacingEventScreenView"): the countdown to the end, the
// player's gain since the last opening and one simulation of the rivals, each bar and score that
// moved animated. A game derives it and decides what the chest hands out.
class QentroRacingEventScreenPresenter
    : public template_screens::QentroBasePopupPresenter<QentroRacingEventScreenView> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, QentroEventRacingDataController,
                                          screens::AutoCooldownTimer>;

    void OnViewReady() override;
    engine::Task<void> BindData() override;
    void Dispose() override;

    virtual void OnClickClose();
    // The chests' click action; asks whether the race is won and does nothing with it here.
    virtual void CheckRacingEventComplete();

    void InitPlayerRowView();
    const std::vector<std::shared_ptr<engine::tween::Tween>>& Tweens() const { return tweenList; }

protected:
    QentroRacingEventScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                     std::shared_ptr<foundation::ILogService> logger,
                                     std::shared_ptr<QentroEventRacingDataController> racingDataController,
                                     std::shared_ptr<screens::AutoCooldownTimer> autoCooldownTimer);

    // The countdown writes into the view: it ends with it.
    void OnViewDestroyed() override;

    std::shared_ptr<QentroEventRacingDataController> racingDataController;
    std::shared_ptr<screens::AutoCooldownTimer> autoCooldownTimer;
    std::vector<std::shared_ptr<engine::tween::Tween>> tweenList;

private:
    void WriteCountDown();
    QentroRacingRowView* Row(int index) const;
};

} // namespace meta
