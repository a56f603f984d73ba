/*
 * Opens and closes the cover, with isOpened turning away overlapping calls to Show. The flag is
 * raised before the opening wait and lowered only after the closing one, so a Show made during
 * either animation returns at once.
 */
#include "game/popups/TransitionPopupPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

#include <utility>

namespace game {

TransitionPopupPresenter::TransitionPopupPresenter(TransitionPopupView* view) : view(view) {}

TransitionPopupPresenter::TransitionPopupPresenter(const std::shared_ptr<TransitionPopupView>& view)
    : view(view.get()) {}

engine::Task<void> TransitionPopupPresenter::Show(bool isAutoHide) { return Show({}, isAutoHide); }

engine::Task<void> TransitionPopupPresenter::Show(std::function<void()> actionAfterOpen, bool isAutoHide) {
    // A call turned away here also drops its actionAfterOpen, so callers cannot count on the
    // action running.
    if (isOpened) co_return;
    isOpened = true;
    auto open = view->Open();
    co_await open;
    // Runs once the opening has finished and before any hiding, so its work happens behind the
    // cover.
    if (actionAfterOpen) actionAfterOpen();
    if (!isAutoHide) co_return;
    auto hide = Hide();
    co_await hide;
}

engine::Task<void> TransitionPopupPresenter::Hide() {
    auto close = view->Close();
    co_await close;
    isOpened = false;
}

ENGINE_REGISTER_TYPE(TransitionPopupPresenter, "Lumbrix.") {
    module.Class<TransitionPopupPresenter>(names);
    engine::di::Injectable<TransitionPopupPresenter>();
}

} // namespace game
