/*
 * Shows a long list or grid with only as many cells as the viewport needs. RebuildLines turns item
 * sizes into line starts and the content's height; ComputeVisibility compares those starts with
 * the content's position, recycles cells that left, and places and binds cells that came in.
 * Whatever changes the count or a size must run RebuildLines before ComputeVisibility, which
 * indexes the line starts by the current count. Nothing is laid out until Start has set
 * initialized_; earlier calls store their values for it. Positions grow downwards: a content y of
 * 0 is the top, MaxScroll the bottom.
 */
#include "engine/ui/VirtualizedScrollView.h"

#include "engine/content/Instantiate.h"
#include "engine/content/RegisterComponent.h"
#include "engine/core/Exceptions.h"
#include "engine/tween/Animate.h"
#include "engine/types/RegisterType.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::ui {

// Null when the cell's object is gone or its transform is not a RectTransform, so callers have to
// check.
RectTransform* CellViewsHolder::RootRect() const {
    SceneObject* object = root.TryGet();
    return object != nullptr ? dynamic_cast<RectTransform*>(object->GetTransform()) : nullptr;
}

void VirtualizedScrollView::Awake() {
    scrollRect_ = GetComponent<ScrollRect>();
    if (!scrollRect_) throw InvalidOperationException("A virtualised scroll view needs a ScrollRect on " + Name());
}

RectTransform* VirtualizedScrollView::Content() const {
    ScrollRect* scroll = scrollRect_.TryGet();
    return scroll != nullptr ? scroll->Content() : nullptr;
}

RectTransform* VirtualizedScrollView::Viewport() const {
    ScrollRect* scroll = scrollRect_.TryGet();
    return scroll != nullptr ? scroll->ViewRect() : nullptr;
}

void VirtualizedScrollView::Start() {
    // The parameters are initialised before anything reads sizes, padding or spacing from them.
    // The template is then hidden, and CloneCell activates each copy.
    ScrollViewParams& params = Parameters();
    params.InitIfNeeded(*this);
    if (SceneObject* prefab = params.itemPrefab.TryGet()) prefab->SetActive(false);
    RectTransform* content = Content();
    if (content == nullptr || Viewport() == nullptr) {
        throw InvalidOperationException("The scroll view " + Name() + " has no content panel or viewport");
    }
    // The content hangs from the viewport's top edge and stretches across it.
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, content->SizeDelta().y});
    // A negative offset would leave a gap above the first item, so only the lower bound is applied
    // here.
    content->SetAnchoredPosition({0.0f, std::max(0.0f, content->AnchoredPosition().y)});
    RebuildLines();
    // Set before the call below, which returns at once while the flag is false. If Start throws
    // earlier, the flag stays false and LateUpdate does nothing.
    initialized_ = true;
    ComputeVisibility();
}

void VirtualizedScrollView::LateUpdate() {
    // Picks up movement that did not go through this class, such as a drag handled by the
    // ScrollRect.
    if (initialized_) ComputeVisibility();
}

int VirtualizedScrollView::LineCount() const {
    const int perLine = std::max(1, CellsPerLine());
    // Division rounded up, so a partly filled last line counts: 10 items at 3 per line give (10 +
    // 2) / 3 = 4 lines, and 0 items give 0.
    return (itemsCount_ + perLine - 1) / perLine;
}

float VirtualizedScrollView::LineSize(int line) const {
    // A line without a stored size takes the default, which lets itemSizes_ stay empty until some
    // item is resized.
    const auto index = static_cast<std::size_t>(line);
    return index < itemSizes_.size() ? itemSizes_[index] : Parameters().defaultItemSize;
}

float VirtualizedScrollView::ItemSize(int itemIndex) const { return LineSize(itemIndex / std::max(1, CellsPerLine())); }

// Fills lineStarts_ with one entry per line plus a final one for the content's height. With sizes
// of 50, spacing 10 and padding 5 at top and bottom, three lines start at 5, 65 and 125, and the
// height is 125 + 50 + 5 = 180. Spacing goes between lines only, not after the last. With no
// lines, the single entry is the two paddings.
void VirtualizedScrollView::RebuildLines() {
    const ScrollViewParams& params = Parameters();
    const int lines = LineCount();
    lineStarts_.assign(static_cast<std::size_t>(lines) + 1, 0.0f);
    float at = static_cast<float>(params.padding.top);
    for (int line = 0; line < lines; ++line) {
        lineStarts_[static_cast<std::size_t>(line)] = at;
        at += LineSize(line) + (line + 1 < lines ? params.spacing : 0.0f);
    }
    lineStarts_.back() = at + static_cast<float>(params.padding.bottom);
    if (RectTransform* content = Content()) content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, lineStarts_.back());
}

float VirtualizedScrollView::ContentSize() const { return lineStarts_.empty() ? 0.0f : lineStarts_.back(); }

float VirtualizedScrollView::MaxScroll() const {
    const RectTransform* viewport = Viewport();
    const float view = viewport != nullptr ? viewport->Rect().height : 0.0f;
    // Zero when the content is shorter than the viewport, which also keeps the clamps to
    // 0..MaxScroll valid.
    return std::max(0.0f, ContentSize() - view);
}

// Stretches the cell across the content less the padding. Because the pivot is centred, unequal
// paddings need a shift of half their difference: with left 20 and right 10, the cell is 30
// narrower and moves 5 to the right, leaving gaps of 20 and 10.
void VirtualizedScrollView::PlaceCell(CellViewsHolder& holder, float lineStart, float lineSize) {
    RectTransform* rect = holder.RootRect();
    if (rect == nullptr) return;
    const RectOffset& padding = Parameters().padding;
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({-static_cast<float>(padding.Horizontal()), lineSize});
    rect->SetAnchoredPosition({static_cast<float>(padding.left - padding.right) * 0.5f, -lineStart});
}

SceneObject* VirtualizedScrollView::CloneCell(const SceneObject& prefab) {
    RectTransform* content = Content();
    SceneObject* cell = content::Instantiate(prefab, content);
    cell->SetActive(true);
    // Counts clones only; taking a cell out of the bin leaves the number unchanged.
    ++createdCells_;
    return cell;
}

void VirtualizedScrollView::Recycle(std::unique_ptr<CellViewsHolder> holder) {
    SceneObject* root = holder->Root();
    // A cell destroyed from outside is forgotten.
    if (root == nullptr) return;
    // The hook runs while the cell is still active and before the holder changes hands, so a
    // subclass can release what it bound for the old item.
    OnBeforeRecycleOrDisableViewsHolder(*holder);
    root->SetActive(false);
    bin_.push_back(std::move(holder));
}

void VirtualizedScrollView::RecycleAll() {
    // The list is emptied before the hooks run, so a hook that asks for visible items finds none
    // instead of half-moved holders.
    auto leaving = std::move(visible_);
    visible_.clear();
    for (auto& holder : leaving) Recycle(std::move(holder));
}

void VirtualizedScrollView::ComputeVisibility() {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (!initialized_ || content == nullptr || viewport == nullptr) return;
    // While this is set, ForceUpdateViewsHolderIfVisible and Refresh throw, because the visible
    // list is being rebuilt below.
    computing_ = true;
    try {
        const float top = content->AnchoredPosition().y;
        const float bottom = top + viewport->Rect().height;
        const int lines = LineCount();
        // Lines overlapping [top, bottom): partly visible ones count.
        int first = static_cast<int>(std::upper_bound(lineStarts_.begin(), lineStarts_.begin() + lines, top) -
                                     lineStarts_.begin()) - 1;
        first = std::max(0, first);
        if (first < lines && LineStart(first) + LineSize(first) <= top) ++first;
        int last = static_cast<int>(std::lower_bound(lineStarts_.begin(), lineStarts_.begin() + lines, bottom) -
                                    lineStarts_.begin()) - 1;
        last = std::min(last, lines - 1);
        const int perLine = std::max(1, CellsPerLine());
        const int firstItem = first * perLine;
        // When no line overlaps the view, last is below first and the range is empty. The minimum
        // cuts off the unfilled places of a grid's last line.
        const int endItem = last < first ? firstItem : std::min(itemsCount_, (last + 1) * perLine);

        // Cells that left the view go to the bin.
        std::vector<std::unique_ptr<CellViewsHolder>> kept;
        // Leaving cells are recycled before new ones are sought, so the loop below can reuse them
        // in the same pass.
        for (auto& holder : visible_) {
            if (holder->ItemIndex >= firstItem && holder->ItemIndex < endItem && holder->Root() != nullptr) {
                kept.push_back(std::move(holder));
            } else {
                Recycle(std::move(holder));
            }
        }
        visible_.clear();
        // Kept cells are in ascending item order, as the loop below built them last time, so one
        // forward cursor is enough to match them.
        std::size_t next = 0;
        for (int index = firstItem; index < endItem; ++index) {
            const int line = index / perLine;
            if (next < kept.size() && kept[next]->ItemIndex == index) {
                // A kept cell is placed again, since a resize may have moved its line, but it is
                // not bound again.
                PlaceCell(*kept[next], LineStart(line), LineSize(line));
                visible_.push_back(std::move(kept[next++]));
                continue;
            }
            std::unique_ptr<CellViewsHolder> holder;
            // Takes the first cell in the bin that still has its object and that the subclass
            // accepts for this item; otherwise a new one is made.
            const auto reusable = std::find_if(bin_.begin(), bin_.end(), [this, index](const auto& candidate) {
                return candidate->Root() != nullptr && IsRecyclable(*candidate, index);
            });
            if (reusable != bin_.end()) {
                holder = std::move(*reusable);
                bin_.erase(reusable);
                // The index is set before the cell is bound, because UpdateViewsHolder receives
                // only the holder and learns the item from it.
                holder->ItemIndex = index;
                holder->Root()->SetActive(true);
            } else {
                holder = CreateViewsHolder(index);
                holder->ItemIndex = index;
            }
            PlaceCell(*holder, LineStart(line), LineSize(line));
            UpdateViewsHolder(*holder);
            visible_.push_back(std::move(holder));
        }
    } catch (...) {
        // Cleared on failure too; otherwise an exception from a subclass would make later
        // refreshes throw for good.
        computing_ = false;
        throw;
    }
    computing_ = false;
}

void VirtualizedScrollView::ResetItems(int itemsCount, bool contentPanelEndEdgeStationary, bool keepVelocity) {
    if (itemsCount < 0) throw ArgumentOutOfRangeException("itemsCount", std::to_string(itemsCount));
    KillSmoothScroll();
    // Distance from the bottom, measured with the old line starts. With MaxScroll 700 and position
    // 600 it is 100; if the new items make MaxScroll 900, the position becomes 800 and the bottom
    // edge stays in place.
    const float oldFromEnd = initialized_ ? MaxScroll() - Content()->AnchoredPosition().y : 0.0f;
    itemsCount_ = itemsCount;
    // Individual sizes belong to the old items, so each new one starts at the default.
    itemSizes_.clear();
    if (!initialized_) return;
    if (!keepVelocity) GetScrollRect()->StopMovement();
    RecycleAll();
    RebuildLines();
    RectTransform* content = Content();
    float position = content->AnchoredPosition().y;
    if (contentPanelEndEdgeStationary) position = MaxScroll() - oldFromEnd;
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(position, 0.0f, MaxScroll())});
    ComputeVisibility();
}

void VirtualizedScrollView::ForceUpdateViewsHolderIfVisible(int itemIndex) {
    if (computing_) {
        throw InvalidOperationException("ForceUpdateViewsHolderIfVisible cannot be called while computing the visibility");
    }
    if (CellViewsHolder* holder = GetItemViewsHolderIfVisible(itemIndex)) UpdateViewsHolder(*holder);
}

void VirtualizedScrollView::Refresh(bool /*contentPanelEndEdgeStationary*/, bool keepVelocity) {
    if (computing_) throw InvalidOperationException("Refresh cannot be called while computing the visibility");
    if (!initialized_) return;
    if (!keepVelocity) GetScrollRect()->StopMovement();
    // By index: a binding may change which cells are visible.
    std::vector<int> indexes;
    indexes.reserve(visible_.size());
    for (const auto& holder : visible_) indexes.push_back(holder->ItemIndex);
    for (const int index : indexes) {
        // Looked up anew for each index, since an earlier binding may have recycled or replaced
        // the cell.
        CellViewsHolder* holder = GetItemViewsHolderIfVisible(index);
        if (holder != nullptr && holder->Root() != nullptr) UpdateViewsHolder(*holder);
    }
}

CellViewsHolder* VirtualizedScrollView::GetItemViewsHolderIfVisible(int itemIndex) const {
    for (const auto& holder : visible_) {
        if (holder->ItemIndex == itemIndex) return holder.get();
    }
    return nullptr;
}

float VirtualizedScrollView::RequestChangeItemSizeAndUpdateLayout(int itemIndex, float requestedSize,
                                                                  bool itemEndEdgeStationary, bool computeVisibilityNow,
                                                                  bool /*correctItemPosition*/, bool keepVelocity) {
    if (itemIndex < 0 || itemIndex >= itemsCount_) {
        throw ArgumentOutOfRangeException("itemIndex", std::to_string(itemIndex));
    }
    const float size = std::max(0.0f, requestedSize);
    // The first resize fills the whole list with defaults, so that the items not resized keep
    // their size once entries exist.
    if (itemSizes_.size() < static_cast<std::size_t>(itemsCount_)) {
        const std::size_t from = itemSizes_.size();
        itemSizes_.resize(static_cast<std::size_t>(itemsCount_));
        for (std::size_t i = from; i < itemSizes_.size(); ++i) itemSizes_[i] = Parameters().defaultItemSize;
    }
    const float old = itemSizes_[static_cast<std::size_t>(itemIndex)];
    itemSizes_[static_cast<std::size_t>(itemIndex)] = size;
    // Before Start the size is only stored; RebuildLines uses it when the view starts.
    if (!initialized_) return size;
    if (!keepVelocity) GetScrollRect()->StopMovement();
    RectTransform* content = Content();
    // The start compared below comes from before the rebuild, which is fine because an item's own
    // size does not move its top. At position 200, an item starting at 100 that grows from 50 to
    // 80 moves the position to 230, so what follows it stays put on screen.
    float position = content->AnchoredPosition().y;
    // Growing upwards moves the content by the change when the item is above the view's top.
    if (itemEndEdgeStationary && LineStart(itemIndex) < position) position += size - old;
    RebuildLines();
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(position, 0.0f, MaxScroll())});
    if (computeVisibilityNow) ComputeVisibility();
    return size;
}

void VirtualizedScrollView::KillSmoothScroll() {
    if (smoothScroll_ != nullptr && smoothScroll_->IsActive()) smoothScroll_->Kill();
    // Dropping the reference also covers a tween that has already finished.
    smoothScroll_.reset();
}

void VirtualizedScrollView::StopScrolling() {
    KillSmoothScroll();
    if (ScrollRect* scroll = GetScrollRect()) scroll->StopMovement();
}

void VirtualizedScrollView::ScrollTo(int itemIndex) {
    if (!initialized_ || itemIndex < 0 || itemIndex >= itemsCount_) return;
    KillSmoothScroll();
    GetScrollRect()->StopMovement();
    RectTransform* content = Content();
    // Items near the end cannot reach the viewport's top: with MaxScroll 700, a line starting at
    // 800 scrolls to 700.
    const float target = std::clamp(LineStart(itemIndex / std::max(1, CellsPerLine())), 0.0f, MaxScroll());
    content->SetAnchoredPosition({content->AnchoredPosition().x, target});
    ComputeVisibility();
}

std::shared_ptr<tween::ValueTween<float>> VirtualizedScrollView::SmoothScrollTo(int itemIndex, float duration) {
    if (!initialized_ || itemIndex < 0 || itemIndex >= itemsCount_) return nullptr;
    KillSmoothScroll();
    GetScrollRect()->StopMovement();
    // Computed once, so a later resize does not move the target of a running scroll.
    const float target = std::clamp(LineStart(itemIndex / std::max(1, CellsPerLine())), 0.0f, MaxScroll());
    smoothScroll_ = tween::Animate<float>(
        this, [this] { return Content()->AnchoredPosition().y; },
        [this](const float& y) {
            RectTransform* content = Content();
            // A drag takes over.
            if (GetScrollRect()->IsDragging()) {
                // Kill alone is used here, as KillSmoothScroll would also drop the member's
                // reference to the tween while its own setter is running. Returning without a
                // write leaves the position to the drag.
                smoothScroll_->Kill();
                return;
            }
            content->SetAnchoredPosition({content->AnchoredPosition().x, y});
            ComputeVisibility();
        },
        target, duration);
    smoothScroll_->WithEase(tween::Ease::Linear);
    return smoothScroll_;
}

float VirtualizedScrollView::GetNormalizedPosition() const {
    ScrollRect* scroll = scrollRect_.TryGet();
    // Without a scroll rect, the view reports the top.
    return scroll != nullptr ? scroll->VerticalNormalizedPosition() : 1.0f;
}

void VirtualizedScrollView::SetNormalizedPosition(float value) {
    ScrollRect* scroll = scrollRect_.TryGet();
    if (scroll == nullptr) return;
    // A running smooth scroll would overwrite the new position at its next step.
    KillSmoothScroll();
    scroll->SetVerticalNormalizedPosition(std::clamp(value, 0.0f, 1.0f));
    ComputeVisibility();
}

float VirtualizedGridView::RequestChangeItemSizeAndUpdateLayout(int, float, bool, bool, bool, bool) {
    throw InvalidOperationException("The cells of a grid all have the grid's cell size");
}

int VirtualizedGridView::CellsPerLine() const {
    // At least 1, because the result is used as a divisor. The cast is needed since GridParameters
    // is not const.
    return std::max(1, const_cast<VirtualizedGridView*>(this)->GridParameters().cellsPerLine);
}

// Each row has the same height, so stored item sizes play no part in a grid.
float VirtualizedGridView::LineSize(int) const { return const_cast<VirtualizedGridView*>(this)->GridParameters().cellSize.y; }

void VirtualizedGridView::PlaceCell(CellViewsHolder& holder, float lineStart, float) {
    RectTransform* rect = holder.RootRect();
    if (rect == nullptr) return;
    const GridParams& params = GridParameters();
    // The remainder gives the column; the row is already contained in lineStart. Item 5 at 3 per
    // line is in column 2, so with left padding 10, width 100 and cell spacing 5 its x is 10 + 2 *
    // 105 = 220.
    const int column = holder.ItemIndex % CellsPerLine();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta(params.cellSize);
    rect->SetAnchoredPosition(
        {static_cast<float>(params.padding.left) + static_cast<float>(column) * (params.cellSize.x + params.cellSpacing),
         -lineStart});
}

ENGINE_REGISTER_TYPE(VirtualizedScrollView, "Engine.UI.") {
    content::RegisterComponent<VirtualizedScrollView>(module, names).Base<Component>();
}

ENGINE_REGISTER_TYPE(VirtualizedGridView, "Engine.UI.") {
    content::RegisterComponent<VirtualizedGridView>(module, names).Base<VirtualizedScrollView>();
}

} // namespace engine::ui
