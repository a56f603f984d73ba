#pragma once

#include "engine/types/TypeKey.h"
#include "engine/ui/Button.h"
#include "screens/presenters/BaseScreenPresenter.h"
#include "template_screens/base/QentroBaseScreenUtils.h"

#include <memory>

namespace template_screens {

// The click tracking of a presenter: when its view is ready, every button then active under the
// view reports its clicks through the process's tracker, under the view's own class name.
// Buttons activated or made later are not tracked. TBase is one of the framework's presenter bases.
template <class TBase>
class ClickTrackingPresenter : public TBase {
public:
    ClickTrackingPresenter(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger)
        : TBase(std::move(signalBus), std::move(logger)) {
        QentroBaseScreenUtils::Init();
    }

    // Overrides call this first, so the tracking listener runs before their own click handlers.
    void OnViewReady() override {
        TBase::OnViewReady();
        auto* view = this->View();
        const auto viewName = engine::TypeKey::OfInstance(*view).Name();
        // Active in the hierarchy now; a button's own enabled flag does not matter.
        const auto buttons = view->template GetComponentsInChildren<engine::ui::Button>(false);
        QentroBaseScreenUtils::Instance()->BindOnClickButton(viewName, buttons);
    }
};

// A full-screen presenter that tracks its buttons' clicks; with a model when TModel is given.
template <class TView, class TModel = void>
class QentroBaseScreenPresenter : public ClickTrackingPresenter<screens::BaseScreenPresenter<TView, TModel>> {
public:
    using ClickTrackingPresenter<screens::BaseScreenPresenter<TView, TModel>>::ClickTrackingPresenter;
};

} // namespace template_screens
