#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "template/smallservices/StoreRating.h"
#include "template_screens/base/QentroBasePopupPresenter.h"
#include "template_screens/rate/QentroRateGamePopupView.h"

#include <memory>

namespace template_screens {

// The rate-game popup (template "QentroRateGamePopupView"): a star tap lights that star and the
// ones before it and shows the pulsing yes button; yes asks for the store review only when every
// star is lit, and closes in any case; later closes. Tweens run on unscaled time.
class QentroRateGamePopupPresenter : public QentroBasePopupPresenter<QentroRateGamePopupView> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ILogService, game_template::QentroStoreRatingHandler>;
    QentroRateGamePopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                 std::shared_ptr<foundation::ILogService> logger,
                                 std::shared_ptr<game_template::QentroStoreRatingHandler> storeRatingHandler);

    void OnViewReady() override;
    engine::Task<void> BindData() override;

    virtual int LastStarCount() const { return lastStarCount; }
    virtual void SetLastStarCount(int value) { lastStarCount = value; }
    virtual void OnClickLater();
    virtual void OnClickYes();

    void OnClickStar(int count);
    void StarAnimation(int index, bool willActive);
    void YesButtonAnimation();

    QentroRateGamePopupView* GetView() const { return HasLiveView() ? View() : nullptr; }

protected:
    std::shared_ptr<game_template::QentroStoreRatingHandler> storeRatingHandler;

private:
    int lastStarCount = 0;
};

} // namespace template_screens
