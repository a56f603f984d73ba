#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/views/IScreenView.h"
#include "screens/widgets/UIScreenTransition.h"

#include <cstdint>

namespace screens {

// The view half of a screen: invisible and untouchable from creation, faded in or out through
// its canvas group around its transition's intro and outro. When an open and a close overlap,
// the latest one decides whether the view ends visible.
class BaseView : public engine::Component, public IScreenView {
public:
    engine::RectTransform* GetRectTransform() const final { return rectTransform_; }
    bool IsReadyToUse() const final { return isReadyToUse_; }

    virtual engine::ui::CanvasGroup* ViewRoot() const { return viewRoot.TryGet(); }
    virtual void SetViewRoot(engine::ui::CanvasGroup* value) { viewRoot = value; }
    UIScreenTransition* ScreenTransition() const { return screenTransition.TryGet(); }

    engine::Task<void> Open() override;
    engine::Task<void> Close() override;
    virtual void Show();
    void Hide() final;
    void DestroySelf() final;

    engine::Action<> ViewDidClose;
    engine::Action<> ViewDidOpen;
    engine::Action<>& ViewDidDestroy() final { return viewDidDestroy_; }

protected:
    // Hooks for the views of the game.
    virtual void AwakeEngineEvent() {}
    virtual void StartEngineEvent() {}
    virtual void OnDestroyEngineEvent() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Visible and blocking touches exactly at full opacity.
    void UpdateAlpha(float value);

private:
    engine::Ref<engine::ui::CanvasGroup> viewRoot;
    engine::Ref<UIScreenTransition> screenTransition;

    engine::RectTransform* rectTransform_ = nullptr;
    bool isReadyToUse_ = false;
    engine::Action<> viewDidDestroy_;
    // Counts opens and closes, so an outro that ends after a newer open leaves the view shown.
    std::uint64_t transition_ = 0;

    BOOST_DESCRIBE_CLASS(BaseView, (engine::Component), (), (), (viewRoot, screenTransition))
};

} // namespace screens
