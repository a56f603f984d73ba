#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/tasks/Task.h"
#include "screens/presenters/IUIPresenter.h"
#include "screens/presenters/ScreenStatus.h"

#include <string>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace screens {

// A screen or popup as the rest of the game holds it. Opened only through IScreenManager, by type.
class IScreenPresenter : public IUIPresenter, public engine::di::IDisposable {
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

// A screen opened with a model.
template <class TModel>
class IScreenPresenterWithModel : public virtual IScreenPresenter {
public:
    virtual engine::Task<void> OpenView(TModel model) = 0;
};

} // namespace screens
