/*
 * Drives the quest popup. OnViewReady wires the view's buttons once it exists, BindData picks the
 * first tab, and Refresh does the drawing: it sorts the manager's quests by tag and rebinds the
 * list and the chest track. Changing tab and finishing a row's claim both come back to Refresh, so
 * the popup is redrawn whole from the quests' present state.
 */
#include "meta/quest/ui/QentroQuestPopupPresenter.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/signals/SignalBus.h"
#include "meta/quest/ClaimAllQuestSignal.h"
#include "meta/quest/QentroQuestController.h"
#include "meta/quest/QentroQuestManager.h"
#include "screens/views/PopupInfoAttribute.h"
#include "template/config/GameFeaturesSetting.h"

namespace meta {

namespace {
constexpr const char* ChestTag = "Chest";
}

QentroQuestPopupPresenter::QentroQuestPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                                     std::shared_ptr<foundation::ILogService> logger,
                                                     std::shared_ptr<QentroQuestManager> questManager)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logger)), questManager(std::move(questManager)) {}

void QentroQuestPopupPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    auto* view = View();
    // Set before the first Refresh, because the list copies it into each row, and rows use it to
    // close or redraw the popup.
    view->ListView->Parent = std::dynamic_pointer_cast<QentroQuestPopupPresenter>(shared_from_this());
    // The view may outlive this presenter: a tap then reaches nothing.
    const std::weak_ptr<QentroQuestPopupPresenter> weak = std::dynamic_pointer_cast<QentroQuestPopupPresenter>(shared_from_this());
    for (const auto& tab : view->TabButtons) {
        if (!tab) continue;
        // The tab's tag is copied when the listener is made, so a later change to Tab would not
        // reach it.
        tab->AddOnLick([weak, tag = tab->Tab] {
            if (const auto self = weak.lock()) self->SetTag(tag);
        });
    }
    if (view->BtnClaimAll) {
        viewListeners.Add(view->BtnClaimAll->OnClick().Subscribe([weak] {
            if (const auto self = weak.lock()) self->ClaimAll();
        }));
    }
    viewListeners.Add(view->BtnClose->OnClick().Subscribe([weak] {
        if (const auto self = weak.lock()) self->CloseView();
    }));
}

engine::Task<void> QentroQuestPopupPresenter::BindData() {
    const auto& tabs = View()->TabButtons;
    // With no tabs, or an empty first reference, the current tag is the empty string.
    currentTag = !tabs.empty() && tabs.front() ? tabs.front()->Tab : std::string();
    Refresh();
    // Nothing is awaited: the coroutine form just fits the base's signature.
    co_return;
}

void QentroQuestPopupPresenter::Refresh() {
    auto* view = View();
    for (const auto& tab : view->TabButtons) {
        if (tab) tab->SetActive(tab->Tab == currentTag);
    }
    std::vector<std::shared_ptr<QentroQuestController>> chest;
    std::vector<std::shared_ptr<QentroQuestController>> rest;
    for (const auto& quest : questManager->GetAllControllers()) {
        // Chest quests need the current tag as well. With tab "Daily", a quest tagged "Daily" and
        // "Chest" goes to the track, one tagged "Daily" to the list, and one with just "Chest" to
        // neither.
        if (!quest->Record.HasTag(currentTag)) continue;
        (quest->Record.HasTag(ChestTag) ? chest : rest).push_back(quest);
    }
    view->ListView->Model = QentroQuestListModel{std::move(rest)};
    view->ListView->BindData();
    // Must come before the bind, which spawns new chests without removing the old ones; otherwise
    // each refresh would add another set.
    view->ChestView->Dispose();
    view->ChestView->Model = QentroQuestChestModel{std::move(chest)};
    view->ChestView->BindData();
}

void QentroQuestPopupPresenter::SetTag(std::string tag) {
    currentTag = std::move(tag);
    Refresh();
}

// The popup claims nothing itself: each bound row hears the signal and claims its own quest.
void QentroQuestPopupPresenter::ClaimAll() { GetSignalBus()->Fire<ClaimAllQuestSignal>(); }

void QentroQuestPopupPresenter::Dispose() {
    // The view may already be gone by now, so it is checked before its chests are sent back to the
    // pool.
    if (HasLiveView()) View()->ChestView->Dispose();
}

ENGINE_REGISTER_TYPE(QentroQuestPopupPresenter, "OrvaneStudio.Lumbrix.Quests.UI.") {
    module.Class<QentroQuestPopupPresenter>(names).Attribute(
        screens::PopupInfoAttribute("QentroQuestPopupView", true, true, false));
    engine::di::Injectable<QentroQuestPopupPresenter>();
}

ENGINE_REGISTER_TYPE(QentroQuestPopupView, "OrvaneStudio.Lumbrix.Quests.UI.") {
    engine::content::RegisterComponent<QentroQuestPopupView>(module, names).Base<screens::BaseView>();
}

} // namespace meta
