#pragma once

#include "engine/di/InjectableRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeKey.h"
#include "foundation/audio/ObservableValue.h"
#include "screens/presenters/IScreenPresenter.h"

#include <memory>

namespace engine {
class Transform;
}

namespace screens {

class RootUICanvas;

// The one owner of every screen and popup of a run. Screens are asked for by presenter type: one
// presenter per type, made once through the container, its view loaded from the template that
// its ScreenInfoAttribute names.
class IScreenManager {
public:
    virtual ~IScreenManager() = default;

    // The active screen; a subscriber hears the held presenter at once, then every change.
    virtual foundation::ObservableValue<std::shared_ptr<IScreenPresenter>>& CurrentActiveScreen() = 0;
    virtual RootUICanvas* GetRootUICanvas() = 0;
    virtual engine::Transform* CurrentRootScreen() = 0;
    virtual engine::Transform* CurrentHiddenRoot() = 0;
    virtual engine::Transform* CurrentOverlayRoot() = 0;

    // By type: the presenter (made on first request; callers asking together share one creation).
    virtual engine::Task<std::shared_ptr<IScreenPresenter>> GetScreen(engine::TypeKey presenterType) = 0;
    // Opens it; null (with an error log line) when no presenter came of the creation.
    virtual engine::Task<std::shared_ptr<IScreenPresenter>> OpenScreen(engine::TypeKey presenterType) = 0;
    virtual engine::Task<void> CloseCurrentScreen() = 0;
    virtual engine::Task<void> CloseAllLastOverlayScreenAsync() = 0;
    virtual void CloseAllScreen() = 0;
    virtual engine::Task<void> CloseAllScreenAsync() = 0;
    virtual void CleanUpAllScreen() = 0;

    template <class T>
    engine::Task<std::shared_ptr<T>> GetScreen() {
        auto presenter = co_await GetScreen(MakeInjectable<T>());
        co_return std::dynamic_pointer_cast<T>(presenter);
    }
    template <class T>
    engine::Task<std::shared_ptr<T>> OpenScreen() {
        auto presenter = co_await OpenScreen(MakeInjectable<T>());
        co_return std::dynamic_pointer_cast<T>(presenter);
    }
    // Opens TPresenter with a model: its view goes back to its root, then the model is bound.
    template <class TPresenter, class TModel>
    engine::Task<std::shared_ptr<TPresenter>> OpenScreen(std::shared_ptr<TModel> model) {
        auto presenter = co_await OpenScreen<TModel>(MakeInjectable<TPresenter>(), std::move(model));
        co_return std::dynamic_pointer_cast<TPresenter>(presenter);
    }
    // The same by key, for a caller below the presenter's layer: the presenter must be injectable
    // (its registration says so). Null when none came of it or it takes no TModel.
    template <class TModel>
    engine::Task<std::shared_ptr<IScreenPresenter>> OpenScreen(engine::TypeKey presenterType, std::shared_ptr<TModel> model) {
        auto presenter = co_await PrepareModelOpen(presenterType);
        auto* withModel = dynamic_cast<IScreenPresenterWithModel<TModel>*>(presenter.get());
        if (withModel == nullptr) co_return nullptr;
        co_await withModel->OpenView(std::move(model));
        co_return presenter;
    }

    // The manager makes presenters by type through the container: a typed request makes T
    // injectable by key on first use, as IDependencyContainer::Instantiate<T> does.
    template <class T>
    static engine::TypeKey MakeInjectable() {
        auto& injectables = engine::di::InjectableRegistry::Global();
        if (injectables.Find(engine::TypeKey::Of<T>()) == nullptr) injectables.Add<T>();
        return engine::TypeKey::Of<T>();
    }

protected:
    // GetScreen, the missing-screen error when nothing came of it, and the view back under its root.
    virtual engine::Task<std::shared_ptr<IScreenPresenter>> PrepareModelOpen(engine::TypeKey presenterType) = 0;
};

} // namespace screens
