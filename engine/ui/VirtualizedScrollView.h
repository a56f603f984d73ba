#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CellViewsHolder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollViewParams.h"

#include <memory>
#include <vector>

namespace engine::ui {

// A vertical scroll list that holds cells only for the items in view. It sits beside a ScrollRect
// (which drags, clamps and glides the content) and, after every change of the content's position
// and in each LateUpdate, keeps one cell per visible item: cells of items that left the view go to
// a bin (inactive) and are reused, rebound to their new item, for items that come in. The content
// panel is anchored to the top of the viewport and sized to all the items.
//
// Subclasses create cells (CreateViewsHolder, usually through InstantiateHolder) and bind them
// (UpdateViewsHolder). A cell in the bin is reused for an item only if IsRecyclable says so.
class VirtualizedScrollView : public Component {
public:
    virtual ScrollViewParams& Parameters() = 0;
    const ScrollViewParams& Parameters() const { return const_cast<VirtualizedScrollView*>(this)->Parameters(); }

    // True from the first layout on (the view's Start).
    bool IsInitialized() const { return initialized_; }
    int ItemsCount() const { return itemsCount_; }

    // A new item count: every cell is recycled, then the visible ones are bound again. The content
    // keeps its top edge in place (its bottom with contentPanelEndEdgeStationary), within range.
    virtual void ResetItems(int itemsCount, bool contentPanelEndEdgeStationary = false, bool keepVelocity = false);

    // Binds the cell of the item again if it is in view. During the computation of the visible
    // cells: InvalidOperationException.
    void ForceUpdateViewsHolderIfVisible(int itemIndex);
    CellViewsHolder* GetItemViewsHolderIfVisible(int itemIndex) const;
    // Binds every visible cell again from its item, in item order; the scroll stops unless
    // keepVelocity. Item sizes stay, so the content keeps its place either way. During the
    // computation of the visible cells: InvalidOperationException.
    void Refresh(bool contentPanelEndEdgeStationary = false, bool keepVelocity = false);
    const std::vector<std::unique_ptr<CellViewsHolder>>& VisibleItems() const { return visible_; }

    // Sets the item's size along the scroll axis and lays the items out again; returns the size.
    // An index out of range: ArgumentOutOfRangeException. Items stay where they are when
    // itemEndEdgeStationary is false (they grow downwards).
    virtual float RequestChangeItemSizeAndUpdateLayout(int itemIndex, float requestedSize,
                                                       bool itemEndEdgeStationary = false,
                                                       bool computeVisibilityNow = true,
                                                       bool correctItemPosition = false, bool keepVelocity = false);
    float ItemSize(int itemIndex) const;

    // Jumps so that the item's top is at the viewport's top (as near as the content allows).
    void ScrollTo(int itemIndex);
    // The same over `duration` seconds (linear, scaled time); null when not initialised or the
    // index is out of range. A new scroll or a drag ends the running one.
    std::shared_ptr<tween::ValueTween<float>> SmoothScrollTo(int itemIndex, float duration);
    // Ends a smooth scroll and the content's glide where they are.
    void StopScrolling();

    // 1 at the top, 0 at the bottom, like ScrollRect's vertical one.
    float GetNormalizedPosition() const;
    void SetNormalizedPosition(float value);

    // The cells made so far: the visible ones plus the bin.
    int CreatedCellCount() const { return createdCells_; }
    // The content's height for the current items.
    float ContentSize() const;

    ScrollRect* GetScrollRect() const { return scrollRect_.TryGet(); }
    RectTransform* Content() const;
    RectTransform* Viewport() const;

protected:
    virtual std::unique_ptr<CellViewsHolder> CreateViewsHolder(int itemIndex) = 0;
    virtual void UpdateViewsHolder(CellViewsHolder& holder) = 0;
    virtual bool IsRecyclable(const CellViewsHolder&, int /*indexOfItemThatWillBecomeVisible*/) const { return true; }
    // The cell leaves the view for the bin; its ItemIndex is still the item it showed.
    virtual void OnBeforeRecycleOrDisableViewsHolder(CellViewsHolder&) {}

    // A new holder of type THolder: the template cloned under the content panel, activated, its
    // views collected, for item itemIndex.
    template <class THolder>
    std::unique_ptr<THolder> InstantiateHolder(const SceneObject& prefab, int itemIndex) {
        auto holder = std::make_unique<THolder>();
        holder->root = CloneCell(prefab);
        holder->ItemIndex = itemIndex;
        holder->CollectViews();
        return holder;
    }

    // Lines are rows of items: one item per line in a list.
    virtual int CellsPerLine() const { return 1; }
    virtual float LineSize(int line) const;
    virtual void PlaceCell(CellViewsHolder& holder, float lineStart, float lineSize);

    // Places the content panel and the cells again and binds the cells of items that came into view.
    void ComputeVisibility();
    void RebuildLines();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    SceneObject* CloneCell(const SceneObject& prefab);
    int LineCount() const;
    float LineStart(int line) const { return lineStarts_[static_cast<std::size_t>(line)]; }
    float MaxScroll() const;
    void RecycleAll();
    void Recycle(std::unique_ptr<CellViewsHolder> holder);
    void KillSmoothScroll();

    Ref<ScrollRect> scrollRect_;
    bool initialized_ = false;
    bool computing_ = false;
    int itemsCount_ = 0;
    // Item sizes of a list (lines of one item); empty entries take the default size.
    std::vector<float> itemSizes_;
    // The top of each line below the content's top, and the content's height after the last.
    std::vector<float> lineStarts_;
    std::vector<std::unique_ptr<CellViewsHolder>> visible_;
    std::vector<std::unique_ptr<CellViewsHolder>> bin_;
    int createdCells_ = 0;
    std::shared_ptr<tween::ValueTween<float>> smoothScroll_;

    // The settings live in the subclasses' parameters; the scroll rect is the one beside the view.
    BOOST_DESCRIBE_CLASS(VirtualizedScrollView, (Component), (), (), ())
};

// The grid form: GridParams' rows of cells. Item sizes are the rows' and cannot be changed per item.
class VirtualizedGridView : public VirtualizedScrollView {
public:
    virtual GridParams& GridParameters() = 0;
    ScrollViewParams& Parameters() override { return GridParameters(); }

    // InvalidOperationException: a grid's cells all have the grid's size.
    float RequestChangeItemSizeAndUpdateLayout(int itemIndex, float requestedSize, bool itemEndEdgeStationary = false,
                                               bool computeVisibilityNow = true, bool correctItemPosition = false,
                                               bool keepVelocity = false) override;

protected:
    int CellsPerLine() const override;
    float LineSize(int line) const override;
    void PlaceCell(CellViewsHolder& holder, float lineStart, float lineSize) override;

    BOOST_DESCRIBE_CLASS(VirtualizedGridView, (VirtualizedScrollView), (), (), ())
};

} // namespace engine::ui
