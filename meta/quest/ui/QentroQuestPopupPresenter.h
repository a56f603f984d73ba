#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "meta/quest/ui/QentroQuestPopupView.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>
#include <string>

namespace meta {

class QentroQuestManager;

// The quest popup ("QentroQuestPopupView"): the manager's quests of the selected tab's tag, the
// "Chest" ones on the chest track and the rest in the list.
class QentroQuestPopupPresenter : public template_screens::QentroBasePopupPresenter<QentroQuestPopupView> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, QentroQuestManager>;
    QentroQuestPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
                              std::shared_ptr<QentroQuestManager> questManager);

    void OnViewReady() override;
    // Every open: back to the first tab.
    engine::Task<void> BindData() override;
    void Refresh();
    void SetTag(std::string tag);
    void ClaimAll();
    void Dispose() override;

    const std::string& CurrentTag() const { return currentTag; }

private:
    std::shared_ptr<QentroQuestManager> questManager;
    std::string currentTag;
    engine::Subscriptions viewListeners;
};

} // namespace meta
