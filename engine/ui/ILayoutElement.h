#pragma once

namespace engine::ui {

// What a rectangle asks of the layout. Sizes below zero mean "no opinion" (LayoutUtility then
// takes another element's or the default). Inputs are calculated children first, the horizontal
// axis before the vertical one, since heights may depend on widths (wrapped text).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    // Among elements on one object, the highest priority with an opinion wins.
    virtual int LayoutPriority() const = 0;
};

} // namespace engine::ui
