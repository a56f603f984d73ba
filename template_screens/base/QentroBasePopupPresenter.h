#pragma once

#include "screens/presenters/BasePopupPresenter.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"

namespace template_screens {

// A popup presenter that tracks its buttons' clicks; with a model when TModel is given.
template <class TView, class TModel = void>
class QentroBasePopupPresenter : public ClickTrackingPresenter<screens::BasePopupPresenter<TView, TModel>> {
public:
    using ClickTrackingPresenter<screens::BasePopupPresenter<TView, TModel>>::ClickTrackingPresenter;
};

} // namespace template_screens
