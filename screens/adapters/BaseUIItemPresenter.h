#pragma once

#include "engine/core/Exceptions.h"
#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "foundation/assets/IGameAssets.h"
#include "screens/presenters/IUIPresenter.h"

#include <memory>
#include <string>
#include <string_view>

namespace screens {

template <class TView, class TModel = void>
class BaseUIItemPresenter;

// The presenter of one list cell's view. Item presenters are made by the container, so
// subclasses take further services in their constructors.
template <class TView>
class BaseUIItemPresenter<TView, void> : public IUIPresenter {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets>;

    explicit BaseUIItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets)
        : PrefabPath(ShortName()), GameAssets(std::move(gameAssets)) {}

    TView* View() const { return view_.TryGet(); }

    // A view of another type: InvalidCastException.
    void SetView(IUIView* viewInstance) override {
        auto* typed = dynamic_cast<TView*>(viewInstance);
        if (viewInstance != nullptr && typed == nullptr) {
            throw engine::InvalidCastException("The view is not a " + PrefabPath);
        }
        SetView(typed);
    }
    virtual void SetView(TView* viewInstance) { view_ = viewInstance; }

    // TView's name without its namespace; nothing reads it.
    std::string PrefabPath;
    std::shared_ptr<foundation::IGameAssets> GameAssets;

private:
    // From the compiler's signature of this function, so no registration is needed.
    static std::string ShortName() {
        std::string_view name = __PRETTY_FUNCTION__;
        const auto start = name.find("TView = ");
        if (start == std::string_view::npos) return {};
        name.remove_prefix(start + 8);
        name = name.substr(0, name.find_first_of(";]"));
        const auto colon = name.rfind("::");
        return std::string(colon == std::string_view::npos ? name : name.substr(colon + 2));
    }

    engine::Ref<TView> view_;
};

// An item presenter bound to one model at a time. A cell's presenter hears SetView, OnViewReady
// and BindData once, then Dispose and BindData for every later item its cell shows.
template <class TView, class TModel>
class BaseUIItemPresenter : public BaseUIItemPresenter<TView, void> {
public:
    using BaseUIItemPresenter<TView, void>::BaseUIItemPresenter;

    virtual void OnViewReady() {}
    virtual void BindData(const TModel& model) = 0;
    // Drop what was held for the previous item.
    virtual void Dispose() {}
};

} // namespace screens
