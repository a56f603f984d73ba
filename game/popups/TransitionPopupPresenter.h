#pragma once

#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "game/popups/TransitionPopupView.h"

#include <functional>
#include <memory>

namespace game {

// Drives the cover that hides the screen while a level is built or decor mode is entered. A plain
// object over the view already placed in the main scene, not a screen of the screen manager.
class TransitionPopupPresenter {
public:
    using Dependencies = engine::di::Deps<TransitionPopupView>;
    explicit TransitionPopupPresenter(TransitionPopupView* view);
    // The scene's cover, as the main scene's container finds it.
    explicit TransitionPopupPresenter(const std::shared_ptr<TransitionPopupView>& view);

    // Nothing while the cover is open or opening; otherwise opens it, runs actionAfterOpen (when
    // given) and, with isAutoHide, hides it again.
    engine::Task<void> Show(bool isAutoHide);
    engine::Task<void> Show(std::function<void()> actionAfterOpen, bool isAutoHide);
    // Closes the view, also when the cover was not open.
    engine::Task<void> Hide();

    TransitionPopupView* View() const { return view.TryGet(); }
    // Open or opening.
    bool IsOpened() const { return isOpened; }

private:
    engine::Ref<TransitionPopupView> view;
    bool isOpened = false;
};

} // namespace game
