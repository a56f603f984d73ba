/*
 * Shows quest status changes as a sliding banner. Awake resolves the services and records the two
 * end positions, Start subscribes, and each signal that passes the filters in OnQuestStatusChanged
 * becomes an action that is run at once or queued. Show fills the banner and starts its sequences;
 * when the slide completes, ShowNext runs the next action, so the queue empties one banner at a
 * time.
 */
#include "meta/quest/ui/QentroQuestNotificationView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/SliderTweens.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/signals/SignalBus.h"
#include "meta/quest/QentroQuestController.h"
#include "meta/quest/QentroQuestManager.h"
#include "meta/quest/QuestStatusChangedSignal.h"
#include "meta/quest/ui/QentroQuestPopupPresenter.h"
#include "meta/quest/ui/QuestRewardDisplay.h"
#include "screens/manager/IScreenManager.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/controllers/QentroGameSessionDataController.h"

namespace meta {

namespace {

void ShowAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (object) object->SetActive(shown);
    }
}

// Takes the screen manager by value, so the coroutine keeps it alive until the popup has opened.
engine::Task<void> OpenQuestPopup(std::shared_ptr<screens::IScreenManager> screenManager) {
    auto open = screenManager->OpenScreen<QentroQuestPopupPresenter>();
    co_await open;
}

} // namespace

void QentroQuestNotificationView::Awake() {
    const auto container = foundation::DIExtensions::GetCurrentContainer();
    signalBus = container->Resolve<foundation::SignalBus>();
    screenManager = container->Resolve<screens::IScreenManager>();
    gameAssets = container->Resolve<foundation::IGameAssets>();
    audioService = container->Resolve<foundation::IAudioService>();
    gameFeaturesSetting = container->Resolve<game_template::GameFeaturesSetting>();
    sessionDataController = container->Resolve<game_template::QentroGameSessionDataController>();
    // Read once, before a slide can move the popup: wherever it stands now is the place each
    // banner returns to.
    startPosition = popup->Position();
    stopPosition = destination->Position();
}

void QentroQuestNotificationView::Start() {
    // Captures the manager rather than this, so opening the popup does not depend on the banner.
    subscriptions.Add(btn->OnClick().Subscribe([manager = screenManager] { OpenQuestPopup(manager).Forget(); }));
    subscriptions.Add(signalBus->SubscribeScoped<QuestStatusChangedSignal>(
        foundation::SignalBus::Callback<QuestStatusChangedSignal>::Bind(this, &QentroQuestNotificationView::OnQuestStatusChanged)));
}

void QentroQuestNotificationView::OnDestroy() {
    subscriptions.EndAll();
    // The queued actions and the sequence callbacks capture this, so both are dropped here before
    // the component goes.
    actions.clear();
    if (tween) tween->Kill();
    if (completedTween) completedTween->Kill();
}

void QentroQuestNotificationView::OnQuestStatusChanged(const QuestStatusChangedSignal& signal) {
    const std::shared_ptr<QentroQuestController> quest = signal.QuestController();
    if (quest == nullptr) return;
    // Changes that arrive before the session has been open for the configured time are dropped,
    // not kept for later.
    if (sessionDataController->OpenTime() < gameFeaturesSetting->QuestSystemConfig().showNotificationAfterSession) return;
    if (quest->Record.HasTag("Chest")) return;
    const QuestStatus status = quest->Progress->Status;
    // An exact match, so a status with further flags, such as a collected quest's, raises no
    // banner.
    if (status != QuestStatus::NotCompleted && status != QuestStatus::NotCollected) return;
    // The status is copied now: a queued banner shows what the quest was when the signal came,
    // even if it has moved on since.
    auto action = [this, quest, status] { Show(quest, status); };
    if (IsShowing()) {
        actions.push_back(std::move(action));
    } else {
        action();
    }
}

void QentroQuestNotificationView::Show(const std::shared_ptr<QentroQuestController>& quest, QuestStatus status) {
    using namespace engine::tween;
    const IReward& reward = QuestRewardDisplay::Single(quest->Record.Rewards);
    txtName->SetText(quest->Record.Name);
    slider->SetValue(0.0f);
    QuestRewardDisplay::Show(reward, *gameAssets, imgReward.TryGet(), txtReward.TryGet());
    // The same objects serve each banner, so the groups go back to normal in case the last one
    // ended in its completed look.
    ShowAll(normalObjects, true);
    ShowAll(completedObjects, false);
    if (status == QuestStatus::NotCollected) {
        const std::string& sound = gameFeaturesSetting->QuestSystemConfig().questNotificationSoundKey;
        if (!sound.empty()) audioService->PlaySound(sound, false, 1.0f, 1.0f);
        // Runs beside the slide below: wait until 1 s, fill the slider until 1.5 s, swap the
        // groups, then punch the scale until 2.25 s. The slide holds the banner in place from 1 s
        // to 4 s, so this finishes before it leaves.
        auto completed = Sequence::Create();
        completed->AppendInterval(1.0f);
        completed->Append(TweenValue(slider.TryGet(), 1.0f, 0.5f));
        completed->AppendCallback([this] {
            ShowAll(normalObjects, false);
            ShowAll(completedObjects, true);
        });
        completed->Append(PunchScale(popup.TryGet(), engine::Vector3(1.0f / 3, 1.0f / 3, 1.0f / 3), 0.75f, 0, 0.0f));
        completed->WithTime(TweenTime::Unscaled).BindTo(this);
        completedTween = completed;
    }
    // One second in, three seconds held, one second out: a banner lasts 5 s, and the next waits
    // for that.
    auto slide = Sequence::Create();
    slide->Append(TweenPosition(popup.TryGet(), stopPosition, 1.0f)->WithEase(Ease::OutBack).shared_from_this());
    slide->AppendInterval(3.0f);
    slide->Append(TweenPosition(popup.TryGet(), startPosition, 1.0f)->WithEase(Ease::InBack).shared_from_this());
    slide->WithTime(TweenTime::Unscaled).BindTo(this);
    slide->OnComplete.Add([this] { ShowNext(); });
    tween = slide;
}

void QentroQuestNotificationView::ShowNext() {
    if (actions.empty()) return;
    // Moved out and popped before it runs, so PendingCount covers just the banners still waiting.
    auto next = std::move(actions.front());
    actions.pop_front();
    next();
}

ENGINE_REGISTER_TYPE(QentroQuestNotificationView, "OrvaneStudio.Lumbrix.Quests.UI.") {
    engine::content::RegisterComponent<QentroQuestNotificationView>(module, names).Base<engine::Component>();
}

} // namespace meta
