#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "screens/adapters/BaseUIItemPresenter.h"
#include "meta/quest/QuestStatus.h"
#include "meta/quest/ui/QentroQuestListItemModel.h"
#include "meta/quest/ui/QentroQuestListItemView.h"

#include <memory>

namespace foundation {
class IAudioService;
class SignalBus;
}
namespace game_template {
class GameFeaturesSetting;
}

namespace meta {

// A row of the quest list: shows its quest and claims it (its own button, or claim-all).
class QentroQuestListItemPresenter
    : public screens::BaseUIItemPresenter<QentroQuestListItemView, QentroQuestListItemModel>,
      public std::enable_shared_from_this<QentroQuestListItemPresenter> {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets, foundation::IAudioService,
                                          game_template::GameFeaturesSetting, foundation::SignalBus>;
    QentroQuestListItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                 std::shared_ptr<foundation::IAudioService> audioService,
                                 std::shared_ptr<game_template::GameFeaturesSetting> gameFeaturesSetting,
                                 std::shared_ptr<foundation::SignalBus> signalBus);

    void BindData(const QentroQuestListItemModel& model) override;
    void InitView();
    // Completed: "Completed" and a full slider. Otherwise the only complete condition's
    // "{0}/{1}"; a quest whose complete handlers do not run (not Started) shows 0 of its maximum.
    void SetItemStatus(QuestStatus status);
    void OnClickGo();
    void OnClickClaim();
    void ClaimQuestItem();
    void Dispose() override;

    const QentroQuestListItemModel& Model() const { return model; }

private:
    std::shared_ptr<foundation::IAudioService> audioService;
    std::shared_ptr<game_template::GameFeaturesSetting> gameFeaturesSetting;
    std::shared_ptr<foundation::SignalBus> signalBus;
    QentroQuestListItemModel model;
    engine::Subscriptions subscriptions;
};

} // namespace meta
