/*
 * Opens and closes a screen by setting the alpha of its canvas group and waiting for an intro or
 * outro if there is a transition. Awake finds the components and hides the view. Open and Close
 * are coroutines that raise a shared counter before they wait, so a Close that resumes after a
 * newer call can tell that it is out of date.
 */
#include "screens/views/BaseView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"

namespace screens {

void BaseView::Awake() {
    if (!viewRoot) viewRoot = GetComponent<engine::ui::CanvasGroup>();
    if (!screenTransition) {
        screenTransition = GetComponent<UIScreenTransition>();
        if (!screenTransition) {
            engine::Log::Error("Can not find UIScreenTransition component in " + Name() + " screen");
        }
    }
    rectTransform_ = GetComponent<engine::RectTransform>();
    UpdateAlpha(0.0f);
    AwakeEngineEvent();
    // Set last, so AwakeEngineEvent still sees the view as not ready.
    isReadyToUse_ = true;
}

void BaseView::Start() { StartEngineEvent(); }

void BaseView::OnDestroy() {
    OnDestroyEngineEvent();
    viewDidDestroy_.Invoke();
}

void BaseView::UpdateAlpha(float value) {
    if (auto* group = ViewRoot()) {
        group->alpha = value;
        // Touches are taken only at full alpha; at 0.5 they pass through.
        group->blocksRaycasts = value >= 1.0f;
    }
}

engine::Task<void> BaseView::Open() {
    ++transition_;
    UpdateAlpha(1.0f);
    if (auto* transition = ScreenTransition()) {
        // The alpha is not set again after this wait, so a Hide made meanwhile stands.
        co_await transition->PlayIntroAnim();
    }
    engine::Log::Info("open screen view " + Name());
    ViewDidOpen.Invoke();
}

engine::Task<void> BaseView::Close() {
    const std::uint64_t mine = ++transition_;
    if (auto* transition = ScreenTransition()) {
        co_await transition->PlayOutroAnim();
    }
    engine::Log::Info("Close screen view " + Name());
    // If this close is number 2 and a reopening made it 3, the numbers differ and the view stays
    // visible. ViewDidClose is still raised.
    if (transition_ == mine) UpdateAlpha(0.0f);
    ViewDidClose.Invoke();
}

void BaseView::Show() { UpdateAlpha(1.0f); }

void BaseView::Hide() { UpdateAlpha(0.0f); }

void BaseView::DestroySelf() { engine::Object::Destroy(GetSceneObject()); }

ENGINE_REGISTER_TYPE(BaseView, "Corvale.") {
    engine::content::RegisterComponent<BaseView>(module, names).Base<engine::Component>().Interface<IScreenView>();
}

} // namespace screens
