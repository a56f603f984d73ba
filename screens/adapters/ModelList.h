#pragma once

#include "engine/core/Exceptions.h"
#include "engine/ui/VirtualizedScrollView.h"

#include <string>
#include <utility>
#include <vector>

namespace screens {

// The models an adapter shows, bound to its scroll view: replacing them resets the view's item
// count to theirs (keeping the scroll velocity), which binds the visible cells.
template <class TModel>
class ModelList {
public:
    explicit ModelList(engine::ui::VirtualizedScrollView& view) : view_(&view) {}

    int Count() const { return static_cast<int>(items_.size()); }
    // Out of range: ArgumentOutOfRangeException.
    const TModel& operator[](int index) const {
        if (index < 0 || index >= Count()) throw engine::ArgumentOutOfRangeException("index", std::to_string(index));
        return items_[static_cast<std::size_t>(index)];
    }
    const std::vector<TModel>& Items() const { return items_; }

    void ResetItems(std::vector<TModel> items) {
        items_ = std::move(items);
        view_->ResetItems(Count(), false, true);
    }

private:
    engine::ui::VirtualizedScrollView* view_;
    std::vector<TModel> items_;
};

} // namespace screens
