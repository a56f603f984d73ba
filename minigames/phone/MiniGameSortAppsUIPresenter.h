#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Cancellation.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/phone/MiniGameSortAppsUIModel.h"
#include "minigames/phone/MiniGameSortAppsUIView.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>

namespace minigames {

// The sort-apps game: an icon dragged from a slot lands in the dropping group's empty slot
// nearest to the finger, or goes back where it came from when dropped outside the groups or on a
// group without an empty slot. Once every group shows one kind in all its slots the slots lock
// and the model's OnWinGame runs 300 ms later, unless the popup closes first.
class MiniGameSortAppsUIPresenter
    : public template_screens::QentroBasePopupPresenter<MiniGameSortAppsUIView, MiniGameSortAppsUIModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    MiniGameSortAppsUIPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                std::shared_ptr<foundation::ILogService> logService);

    void OnViewReady() override;
    engine::Task<void> BindData(std::shared_ptr<MiniGameSortAppsUIModel> screenModel) override;
    // Cancels a pending win first.
    engine::Task<void> CloseViewAsync() override;
    // Clears the relays of every group and slot, then destroys the view.
    void Dispose() override;

    void UpdateIconAppView(IconAppView& icon);
    void ChangeIconAppView(IconAppView& icon, IconApp kind);
    void ResetDrag();
    // The tap-target flag of every slot's picture (the floating icon's stays off).
    void SetBlockRaycastAllIcon(bool on);
    // After each successful drop: complete when every group shows exactly one kind, empty
    // counting as a kind.
    void CheckCompletedMiniGame();

    // The slot a drag runs from, or null.
    IconAppView* SelectIconApp() const { return selectIconApp.TryGet(); }

private:
    void OnBeginDrag(IconAppView& icon, engine::ui::PointerEventData& data);
    void OnDrag(IconAppView& icon, engine::ui::PointerEventData& data);
    void OnEndDrag(IconAppView& icon, engine::ui::PointerEventData& data);
    void OnDrop(GroupAppView& group, engine::ui::PointerEventData& data);
    void OnDropFail();
    engine::Task<void> WinAfterDelay(std::weak_ptr<IScreenPresenter> self, engine::CancellationToken token);

    std::shared_ptr<MiniGameSortAppsUIModel> model;
    engine::Ref<IconAppView> selectIconApp;
    std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource;
};

} // namespace minigames
