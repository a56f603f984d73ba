#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeKey.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/ScreenHelper.h"
#include "screens/presenters/IScreenPresenter.h"
#include "screens/signals/ScreenCloseSignal.h"
#include "screens/signals/ScreenSelfDestroyedSignal.h"
#include "screens/signals/ScreenShowSignal.h"
#include "screens/views/IScreenView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace screens {

template <class TView, class TModel = void>
class BaseScreenPresenter;

// A full-screen presenter over a view component of type TView (an IScreenView). It owns the status
// machine and fires the screen signals: on open the status and ScreenShowSignal come before the
// view's animation, on close ScreenCloseSignal comes after it. Dispose runs after every close and
// hide and before a destroy; what a subclass adds to `subscriptions` in BindData or OnViewReady
// ends right after it. The latest open or close wins: a close whose outro ends after a newer open
// stops there (no signal, no Dispose), as the view stays shown. Its coroutines hold the
// presenter weakly and stop once it is gone.
template <class TView>
class BaseScreenPresenter<TView, void> : public virtual IScreenPresenter {
public:
    BaseScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger)
        : signalBus_(std::move(signalBus)), logger_(std::move(logger)) {}
    ~BaseScreenPresenter() override {
        if (auto* view = view_.TryGet(); view != nullptr && !destroyHandler_.IsEmpty()) {
            view->ViewDidDestroy().Remove(destroyHandler_);
        }
    }

    // Binds the view and returns; OnViewReady follows once the view is ready (at once for a view
    // that finished its creation). A failure of the binding goes to the engine log.
    void SetView(IUIView* viewInstance) final {
        auto* view = dynamic_cast<TView*>(viewInstance);
        if (view == nullptr) {
            throw engine::InvalidCastException("Unable to cast the view to " + engine::TypeKey::Of<TView>().Name() + ".");
        }
        view_ = view;
        screenId_ = ScreenHelper::GetScreenId<TView>();
        BindView().Forget();
    }

    const std::string& ScreenId() const final { return screenId_; }
    bool IsClosePrevious() const override { return false; }
    ScreenStatus GetScreenStatus() const final { return status_; }

    void SetViewParent(engine::Transform* parent) final {
        if (parent == nullptr) {
            logger_->LogWithColor("is null", engine::Color{0, 1, 0, 1});
            return;
        }
        if (auto* view = view_.TryGet()) {
            view->GetRectTransform()->SetParent(parent, true);
        }
    }
    engine::RectTransform* CurrentTransform() const final {
        auto* view = view_.TryGet();
        return view != nullptr ? view->GetRectTransform() : nullptr;
    }

    engine::Task<void> BindData() override = 0;

    engine::Task<void> OpenViewAsync() override {
        const std::weak_ptr<IScreenPresenter> self = weak_from_this();
        co_await BindData();
        if (self.expired() || status_ == ScreenStatus::Opened) co_return;
        status_ = ScreenStatus::Opened;
        BeginTransition();
        FireWithThis<ScreenShowSignal>();
        co_await View()->Open();
    }

    engine::Task<void> CloseViewAsync() override {
        if (status_ == ScreenStatus::Closed) co_return;
        status_ = ScreenStatus::Closed;
        // A view destroyed from outside (its scene torn down first) has nothing left to close; what
        // the presenter holds still ends.
        if (!view_) {
            RunDispose();
            co_return;
        }
        const std::weak_ptr<IScreenPresenter> self = weak_from_this();
        const std::uint64_t mine = BeginTransition();
        co_await View()->Close();
        if (self.expired() || !IsLatestTransition(mine)) co_return;
        FireWithThis<ScreenCloseSignal>();
        RunDispose();
    }

    void CloseView() override { CloseViewAsync().Forget(); }

    void HideView() override {
        if (status_ == ScreenStatus::Hide || status_ == ScreenStatus::Destroyed) return;
        status_ = ScreenStatus::Hide;
        View()->Hide();
        RunDispose();
    }

    virtual void DestroyView() {
        if (status_ == ScreenStatus::Destroyed) return;
        status_ = ScreenStatus::Destroyed;
        auto* view = view_.TryGet();
        if (view == nullptr) return;
        RunDispose();
        view->DestroySelf();
    }

    void OnOverlap() override {}
    // Overrides call the base first.
    virtual void OnViewReady() {
        destroyHandler_ = View()->ViewDidDestroy().Add([this] { OnViewDestroyed(); });
    }
    virtual void OnViewDestroyed() { FireWithThis<ScreenSelfDestroyedSignal>(); }
    void Dispose() override {}

protected:
    const std::shared_ptr<foundation::SignalBus>& GetSignalBus() const { return signalBus_; }
    const std::shared_ptr<foundation::ILogService>& Logger() const { return logger_; }
    // The view; throws MissingReferenceException once its object is destroyed.
    TView* View() const { return view_.Get(); }
    bool HasLiveView() const { return static_cast<bool>(view_); }
    void SetScreenStatus(ScreenStatus status) { status_ = status; }
    // Counts opens and closes; a close checks after its outro that no open came meanwhile.
    std::uint64_t BeginTransition() { return ++transition_; }
    bool IsLatestTransition(std::uint64_t transition) const { return transition == transition_; }

    // Dispose, then the end of everything in `subscriptions`.
    void RunDispose() {
        Dispose();
        subscriptions.EndAll();
    }

    template <class TSignal>
    void FireWithThis() {
        TSignal signal;
        signal.ScreenPresenter = shared_from_this();
        signalBus_->Fire(signal);
    }

    engine::Subscriptions subscriptions;

private:
    engine::Task<void> BindView() {
        if (!View()->IsReadyToUse()) {
            const std::weak_ptr<IScreenPresenter> self = weak_from_this();
            auto ready = engine::WaitUntil([this, self] { return self.expired() || !view_ || View()->IsReadyToUse(); });
            co_await ready;
            if (self.expired() || !view_) co_return;
        }
        OnViewReady();
    }

    std::shared_ptr<foundation::SignalBus> signalBus_;
    std::shared_ptr<foundation::ILogService> logger_;
    engine::Ref<TView> view_;
    std::string screenId_;
    ScreenStatus status_ = ScreenStatus::Closed;
    std::uint64_t transition_ = 0;
    engine::Action<>::Handler destroyHandler_;
};

// The model forms: the model is kept across opens and bound on every open call.
template <class TBase, class TModel>
class WithModel : public TBase, public IScreenPresenterWithModel<TModel> {
public:
    using TBase::TBase;

    virtual engine::Task<void> OpenView(std::shared_ptr<TModel> model) override {
        if (model != nullptr) Model = std::move(model);
        co_await this->OpenViewAsync();
    }

    engine::Task<void> OpenViewAsync() override {
        if (Model == nullptr) {
            this->Logger()->Warning(engine::TypeKey::OfInstance(*this).Name() + " don't have Model!!!");
        } else {
            co_await BindData(Model);
        }
        co_await TBase::OpenViewAsync();
    }

    engine::Task<void> BindData() override { co_return; }
    virtual engine::Task<void> BindData(std::shared_ptr<TModel> screenModel) = 0;

protected:
    std::shared_ptr<TModel> Model;
};

template <class TView, class TModel>
class BaseScreenPresenter : public WithModel<BaseScreenPresenter<TView>, TModel> {
public:
    using WithModel<BaseScreenPresenter<TView>, TModel>::WithModel;
};

} // namespace screens
