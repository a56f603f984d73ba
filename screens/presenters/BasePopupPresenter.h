#pragma once

#include "screens/presenters/BaseScreenPresenter.h"
#include "screens/signals/PopupHiddenSignal.h"
#include "screens/signals/PopupShowedSignal.h"

namespace screens {

template <class TView, class TModel = void>
class BasePopupPresenter;

// A screen shown over another without hiding it. It also fires PopupShowedSignal on open and
// PopupHiddenSignal on close and hide, and its view opens at the end of the frame of the open.
template <class TView>
class BasePopupPresenter<TView, void> : public BaseScreenPresenter<TView>, public IPopupPresenter {
public:
    using BaseScreenPresenter<TView>::BaseScreenPresenter;

    engine::Task<void> OpenViewAsync() override {
        const std::weak_ptr<IScreenPresenter> self = this->weak_from_this();
        co_await this->BindData();
        if (self.expired() || this->GetScreenStatus() == ScreenStatus::Opened) co_return;
        this->SetScreenStatus(ScreenStatus::Opened);
        this->BeginTransition();
        this->template FireWithThis<ScreenShowSignal>();
        this->template FireWithThis<PopupShowedSignal>();
        co_await engine::Yield(engine::LoopTiming::EndOfFrame);
        if (self.expired()) co_return;
        co_await this->View()->Open();
    }

    engine::Task<void> CloseViewAsync() override {
        if (this->GetScreenStatus() == ScreenStatus::Closed) co_return;
        this->SetScreenStatus(ScreenStatus::Closed);
        if (!this->HasLiveView()) {
            this->RunDispose();
            co_return;
        }
        const std::weak_ptr<IScreenPresenter> self = this->weak_from_this();
        const std::uint64_t mine = this->BeginTransition();
        co_await this->View()->Close();
        // A newer open owns the popup now.
        if (self.expired() || !this->IsLatestTransition(mine)) co_return;
        this->template FireWithThis<PopupHiddenSignal>();
        this->template FireWithThis<ScreenCloseSignal>();
        this->RunDispose();
    }

    void HideView() override {
        // Nothing to hide once the view is gone.
        if (this->GetScreenStatus() == ScreenStatus::Hide || !this->HasLiveView()) return;
        this->SetScreenStatus(ScreenStatus::Hide);
        this->View()->Hide();
        this->template FireWithThis<PopupHiddenSignal>();
        this->RunDispose();
    }
};

template <class TView, class TModel>
class BasePopupPresenter : public WithModel<BasePopupPresenter<TView>, TModel> {
public:
    using WithModel<BasePopupPresenter<TView>, TModel>::WithModel;
};

} // namespace screens
