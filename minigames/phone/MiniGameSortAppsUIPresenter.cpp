/*
 * Moves app icons between slots by changing the kind each slot holds, not by moving the slots.
 * BindData hooks up the groups, the slots and the fail zone; a drag then starts in OnBeginDrag,
 * follows the finger in OnDrag and is settled by OnDrop or OnDropFail. During a drag selectIconApp
 * points at the source slot and the floating icon holds the kind taken from it, so either outcome
 * can put it down. A placed icon leads to CheckCompletedMiniGame, which starts the delayed win.
 */
#include "minigames/phone/MiniGameSortAppsUIPresenter.h"

#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "game/helpers/ExtensionMethods.h"
#include "screens/views/PopupInfoAttribute.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <utility>
#include <vector>

namespace minigames {

using engine::ui::PointerEventData;
using namespace std::chrono_literals;

namespace {
constexpr auto kBeforeWin = 300ms;

// Takes the pointer's coordinates unchanged as a scene position at z 0, both to place the floating
// icon and to measure distances to slots.
engine::Vector3 PointerAt(const PointerEventData& data) { return {data.position.x, data.position.y, 0.0f}; }
} // namespace

MiniGameSortAppsUIPresenter::MiniGameSortAppsUIPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                                         std::shared_ptr<foundation::ILogService> logService)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)) {}

void MiniGameSortAppsUIPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    // The win's wait also ends with the view.
    cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(View()->GetCancellationTokenOnDestroy()));
}

engine::Task<void> MiniGameSortAppsUIPresenter::BindData(std::shared_ptr<MiniGameSortAppsUIModel> screenModel) {
    model = std::move(screenModel);
    auto* view = View();
    for (const auto& group : view->groupAppView) {
        group->BindEvent();
        subscriptions.Add(group->Drop.Subscribe([this](GroupAppView& dropped, PointerEventData& data) { OnDrop(dropped, data); }));
        for (const auto& icon : group->iconAppViews) {
            icon->BindEvent();
            // Shows the kind each slot starts with, before the first drag.
            UpdateIconAppView(*icon);
            subscriptions.Add(icon->BeginDrag.Subscribe([this](IconAppView& slot, PointerEventData& data) { OnBeginDrag(slot, data); }));
            subscriptions.Add(icon->Drag.Subscribe([this](IconAppView& slot, PointerEventData& data) { OnDrag(slot, data); }));
            subscriptions.Add(icon->EndDrag.Subscribe([this](IconAppView& slot, PointerEventData& data) { OnEndDrag(slot, data); }));
        }
    }
    // This listener is not held in subscriptions, so it checks the weak pointer before it uses
    // this.
    game::ExtensionMethods::AddEventEntry(*view->dropFailZone, engine::ui::EventTriggerType::Drop,
                                          [this, self = weak_from_this()](PointerEventData&) {
                                              if (!self.expired()) OnDropFail();
                                          });
    co_return;
}

engine::Task<void> MiniGameSortAppsUIPresenter::CloseViewAsync() {
    // Cancelled before the base's close is awaited, because the 300 ms could run out during that
    // wait and report a win from a closing popup.
    if (cancellationTokenSource && !cancellationTokenSource->IsCancellationRequested()) cancellationTokenSource->Cancel();
    co_await QentroBasePopupPresenter::CloseViewAsync();
}

void MiniGameSortAppsUIPresenter::Dispose() {
    QentroBasePopupPresenter::Dispose();
    // The groups are reached through the view, so once it is gone there is nothing left to unhook.
    if (!HasLiveView()) return;
    for (const auto& group : View()->groupAppView) {
        if (!group) continue;
        group->RemoveAllEvent();
        for (const auto& icon : group->iconAppViews) {
            if (icon) icon->RemoveAllEvent();
        }
    }
    DestroyView();
}

void MiniGameSortAppsUIPresenter::UpdateIconAppView(IconAppView& icon) {
    const auto* sprite = View()->iconAppToSprite.Find(icon.iconApp);
    // A kind without an entry in iconAppToSprite gets an empty key, so the key of the previous
    // kind is not left behind.
    icon.image->SetSpriteKey(sprite != nullptr ? sprite->key : std::string());
}

// Changes the kind together with its picture. The win check reads iconApp alone, so setting that
// field directly would let the screen and the rules drift apart.
void MiniGameSortAppsUIPresenter::ChangeIconAppView(IconAppView& icon, IconApp kind) {
    icon.iconApp = kind;
    UpdateIconAppView(icon);
}

void MiniGameSortAppsUIPresenter::ResetDrag() {
    selectIconApp = nullptr;
    SetBlockRaycastAllIcon(true);
}

void MiniGameSortAppsUIPresenter::SetBlockRaycastAllIcon(bool on) {
    for (const auto& group : View()->groupAppView) {
        for (const auto& icon : group->iconAppViews) icon->image->SetRaycastTarget(on);
    }
}

void MiniGameSortAppsUIPresenter::OnBeginDrag(IconAppView& icon, PointerEventData&) {
    selectIconApp = &icon;
    IconAppView& floating = *View()->iconViewDrag;
    // The floating icon must take the kind before the slot is emptied, or the kind would be lost.
    // The source slot then counts as empty, so a drop on its own group may land in it again.
    ChangeIconAppView(floating, icon.iconApp);
    ChangeIconAppView(icon, IconApp::AddIcon);
    // Placed before it is shown, so that it does not appear where the last drag left it.
    floating.GetTransform()->SetPosition(icon.GetTransform()->Position());
    floating.GetSceneObject()->SetActive(true);
    // Drops reach the groups and the fail zone beneath the slots.
    SetBlockRaycastAllIcon(false);
}

void MiniGameSortAppsUIPresenter::OnDrag(IconAppView&, PointerEventData& data) {
    engine::Transform* floating = View()->iconViewDrag->GetTransform();
    floating->SetPosition(PointerAt(data));
    const engine::Vector3 icon = floating->Position();
    engine::Log::Info(engine::Format("IconPos: ({0:F2}, {1:F2}, {2:F2}), MousePos: ({3:F2}, {4:F2})", icon.x, icon.y,
                                     icon.z, data.position.x, data.position.y));
}

void MiniGameSortAppsUIPresenter::OnEndDrag(IconAppView&, PointerEventData&) { SetBlockRaycastAllIcon(true); }

void MiniGameSortAppsUIPresenter::OnDrop(GroupAppView& group, PointerEventData& data) {
    // A drop without a source slot is ignored, such as one that arrives after the drag has already
    // been settled.
    if (!selectIconApp) return;
    const engine::Vector3 pointer = PointerAt(data);
    // Pointers are sorted in a separate list, so the group keeps its own slot order. The sort is
    // stable, and slots at equal distance stay in that order.
    std::vector<IconAppView*> slots;
    for (const auto& icon : group.iconAppViews) slots.push_back(icon.Get());
    std::stable_sort(slots.begin(), slots.end(), [&](const IconAppView* a, const IconAppView* b) {
        return engine::Vector3::Distance(pointer, a->GetTransform()->Position()) <
               engine::Vector3::Distance(pointer, b->GetTransform()->Position());
    });
    // The first empty slot in sorted order is the nearest one. With slots at distances 40, 10 and
    // 25 and the one at 10 taken, the search passes 10 and picks 25.
    const auto empty = std::find_if(slots.begin(), slots.end(),
                                    [](const IconAppView* slot) { return slot->iconApp == IconApp::AddIcon; });
    // A full group takes nothing: the icon goes back as from the fail zone (it was lost, and the
    // game could no longer be won).
    if (empty == slots.end()) {
        OnDropFail();
        return;
    }
    IconAppView& floating = *View()->iconViewDrag;
    floating.GetSceneObject()->SetActive(false);
    // The kind comes from the floating icon, since the source slot already reads AddIcon. Clearing
    // selectIconApp next marks the drag as settled, so a later OnDropFail does nothing.
    ChangeIconAppView(**empty, floating.iconApp);
    selectIconApp = nullptr;
    SetBlockRaycastAllIcon(true);
    CheckCompletedMiniGame();
}

// Gives the kind back to the source slot, for the fail zone and for a full group alike. Without a
// drag in progress it returns at once.
void MiniGameSortAppsUIPresenter::OnDropFail() {
    IconAppView* from = selectIconApp.TryGet();
    if (from == nullptr) return;
    IconAppView& floating = *View()->iconViewDrag;
    floating.GetSceneObject()->SetActive(false);
    ChangeIconAppView(*from, floating.iconApp);
    selectIconApp = nullptr;
    SetBlockRaycastAllIcon(true);
}

void MiniGameSortAppsUIPresenter::CheckCompletedMiniGame() {
    for (const auto& group : View()->groupAppView) {
        // The set keeps one entry for each different kind. Three slots with kinds A, A and B give
        // two entries and stop the check, while A, A and A give one and pass. A group without
        // slots gives none and also stops it. Groups are not compared, so two may show the same
        // kind.
        std::set<IconApp> kinds;
        for (const auto& icon : group->iconAppViews) kinds.insert(icon->iconApp);
        if (kinds.size() != 1) return;
    }
    SetBlockRaycastAllIcon(false);
    if (cancellationTokenSource) WinAfterDelay(weak_from_this(), cancellationTokenSource->Token()).Forget();
}

engine::Task<void> MiniGameSortAppsUIPresenter::WinAfterDelay(std::weak_ptr<IScreenPresenter> self,
                                                              engine::CancellationToken token) {
    try {
        // The token is cancelled by CloseViewAsync or by the view's destruction, and the wait then
        // ends without a win.
        co_await engine::Delay(kBeforeWin, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // Checked before model is read, because the presenter may have gone during the wait and model
    // is its member.
    if (self.expired()) co_return;
    if (model != nullptr && model->OnWinGame) model->OnWinGame();
}

ENGINE_REGISTER_TYPE(MiniGameSortAppsUIPresenter, "Lumbrix.") {
    module.Class<MiniGameSortAppsUIPresenter>(names).Attribute(
        screens::PopupInfoAttribute("MiniGameSortAppsUIView", false, false, false));
}

} // namespace minigames
