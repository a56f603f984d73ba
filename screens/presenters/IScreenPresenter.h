#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/tasks/Task.h"
#include "screens/presenters/IUIPresenter.h"
#include "screens/presenters/ScreenStatus.h"

#include <memory>
#include <string>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace screens {

// A screen or popup as the rest of the game holds it. Opened only through IScreenManager, by type.
// Presenters are made as shared objects (by the container), so that the signals can carry them.
class IScreenPresenter : public IUIPresenter,
                         public engine::di::IDisposable,
                         public std::enable_shared_from_this<IScreenPresenter> {
public:
    virtual const std::string& ScreenId() const = 0;
    virtual bool IsClosePrevious() const = 0;
    virtual ScreenStatus GetScreenStatus() const = 0;
    virtual void SetViewParent(engine::Transform* parent) = 0;
    // The view's rectangle; null while there is no view.
    virtual engine::RectTransform* CurrentTransform() const = 0;
    virtual engine::Task<void> BindData() = 0;
    virtual engine::Task<void> OpenViewAsync() = 0;
    virtual engine::Task<void> CloseViewAsync() = 0;
    virtual void CloseView() = 0;
    virtual void HideView() = 0;
    virtual void OnOverlap() = 0;
};

// A screen opened with a model. Models are shared objects; a null model keeps the previous one.
template <class TModel>
class IScreenPresenterWithModel : public virtual IScreenPresenter {
public:
    virtual engine::Task<void> OpenView(std::shared_ptr<TModel> model) = 0;
};

// Marks every popup presenter: the screen manager leaves the screen below a popup visible.
class IPopupPresenter {
public:
    virtual ~IPopupPresenter() = default;
};

} // namespace screens
