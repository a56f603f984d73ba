#pragma once

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CellViewsHolder.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "screens/adapters/ModelList.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace screens {

// What the three adapters share, mixed into a scroll view component TBase: the models, the
// container that makes the presenters, and the bookkeeping of which presenter shows which item.
// One presenter per cell view; a presenter is listed at one index only, the one it shows now.
template <class TBase, class TModel, class TView, class TPresenter>
class ItemAdapterCore : public TBase {
public:
    using ScrollView = TBase;
    static constexpr const char* TemplateName = "ItemAdapterCore";

    // Empty until filled; usable before Awake (an inactive list's models are set before it shows).
    ModelList<TModel>& Models() { return models_; }
    const ModelList<TModel>& Models() const { return models_; }

    // The container that makes the presenters; the loaded scene's unless set.
    void SetContainer(std::shared_ptr<foundation::IDependencyContainer> value) { container_ = std::move(value); }

    // Fills the adapter with new models once the scroll view is initialised (checked each frame).
    engine::Task<void> InitItemAdapter(std::vector<TModel> models) {
        co_await engine::WaitUntil([this] { return this->IsInitialized(); }, engine::LoopTiming::Update,
                                   this->GetCancellationTokenOnDestroy());
        this->ResetItems(0, false, false);
        models_.ResetItems(std::move(models));
        AfterModelsReset();
    }

    // The presenter last bound to the item; none: KeyNotFoundException.
    std::shared_ptr<TPresenter> GetPresenterAtIndex(int index) const {
        const auto found = indexToPresenter_.find(index);
        if (found == indexToPresenter_.end()) {
            throw engine::KeyNotFoundException("The given key '" + std::to_string(index) +
                                               "' was not present in the dictionary.");
        }
        return found->second;
    }
    // The same, or null when no presenter is bound to the item.
    std::shared_ptr<TPresenter> TryGetPresenterAtIndex(int index) const {
        const auto found = indexToPresenter_.find(index);
        return found != indexToPresenter_.end() ? found->second : nullptr;
    }
    // By ascending item index.
    std::vector<std::shared_ptr<TPresenter>> GetPresenters() const {
        std::vector<std::shared_ptr<TPresenter>> presenters;
        for (const auto& [index, presenter] : indexToPresenter_) presenters.push_back(presenter);
        return presenters;
    }
    // Binds again the visible cells of items 0 to (number of presenters - 1).
    void ForceUpdateFullVisibleItems() {
        const int count = static_cast<int>(viewToPresenter_.size());
        for (int index = 0; index < count; ++index) this->ForceUpdateViewsHolderIfVisible(index);
    }

protected:
    void Awake() override {
        TBase::Awake();
        if (container_ == nullptr) {
            try {
                container_ = foundation::DIExtensions::GetCurrentContainer();
            } catch (const engine::InvalidOperationException&) {
                // No scene scope yet: looked up again when the first presenter is made.
            }
        }
    }

    virtual void AfterModelsReset() {}
    // A new presenter for the item's model.
    virtual std::shared_ptr<TPresenter> MakePresenter(const TModel&) { return Container().template Instantiate<TPresenter>(); }

    foundation::IDependencyContainer& Container() {
        if (container_ == nullptr) container_ = foundation::DIExtensions::GetCurrentContainer();
        return *container_;
    }

    void UpdateViewsHolder(engine::ui::CellViewsHolder& holder) override {
        const int index = holder.ItemIndex;
        if (index < 0 || index >= models_.Count()) return;
        const TModel& model = models_[index];
        TView* view = holder.Root()->template GetComponentInChildren<TView>(true);
        if (view == nullptr) return;
        std::shared_ptr<TPresenter> presenter;
        if (const auto known = viewToPresenter_.find(view); known != viewToPresenter_.end()) {
            presenter = known->second;
            presenter->Dispose();
        } else {
            presenter = MakePresenter(model);
            viewToPresenter_[view] = presenter;
            presenter->SetView(view);
            presenter->OnViewReady();
        }
        if (const auto old = presenterToIndex_.find(presenter.get()); old != presenterToIndex_.end()) {
            const auto listed = indexToPresenter_.find(old->second);
            if (listed != indexToPresenter_.end() && listed->second == presenter) indexToPresenter_.erase(listed);
        }
        // Another presenter listed at this index lost it.
        if (const auto previous = indexToPresenter_.find(index);
            previous != indexToPresenter_.end() && previous->second != presenter) {
            presenterToIndex_.erase(previous->second.get());
        }
        presenterToIndex_[presenter.get()] = index;
        indexToPresenter_[index] = presenter;
        presenter->BindData(model);
    }

    // A cell out of view no longer shows its item: its presenter is listed at no index.
    void OnBeforeRecycleOrDisableViewsHolder(engine::ui::CellViewsHolder& holder) override {
        TBase::OnBeforeRecycleOrDisableViewsHolder(holder);
        const TView* view = holder.Root()->template GetComponentInChildren<TView>(true);
        const auto known = viewToPresenter_.find(view);
        if (known == viewToPresenter_.end()) return;
        const auto listed = presenterToIndex_.find(known->second.get());
        if (listed == presenterToIndex_.end()) return;
        const auto entry = indexToPresenter_.find(listed->second);
        if (entry != indexToPresenter_.end() && entry->second == known->second) indexToPresenter_.erase(entry);
        presenterToIndex_.erase(listed);
    }

    // Drops every presenter, disposing each (the list does this at every reset).
    void DropPresenters() {
        // By item index, then those listed at none, so the order does not depend on addresses.
        std::vector<std::shared_ptr<TPresenter>> dropped;
        for (const auto& [index, presenter] : indexToPresenter_) dropped.push_back(presenter);
        for (const auto& [view, presenter] : viewToPresenter_) {
            if (!presenterToIndex_.contains(presenter.get())) dropped.push_back(presenter);
        }
        viewToPresenter_.clear();
        indexToPresenter_.clear();
        presenterToIndex_.clear();
        for (const auto& presenter : dropped) presenter->Dispose();
    }

private:
    ModelList<TModel> models_{*this};
    std::shared_ptr<foundation::IDependencyContainer> container_;
    std::unordered_map<const TView*, std::shared_ptr<TPresenter>> viewToPresenter_;
    std::map<int, std::shared_ptr<TPresenter>> indexToPresenter_;
    std::unordered_map<const TPresenter*, int> presenterToIndex_;

    // Runtime state only: the settings are the adapters' parameters.
    BOOST_DESCRIBE_CLASS(ItemAdapterCore, (TBase), (), (), ())
};

} // namespace screens
