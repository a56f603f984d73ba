/*
 * Holds fixed layout requests that a rebuild reads through the ILayoutElement getters. Nothing is
 * computed here: a setter stores its value and queues the surrounding layout, and the new number
 * takes effect when that layout is next rebuilt. Enabling and disabling queue it too.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

// Overrides what a rectangle asks of its group: sizes below zero leave the other elements'
// values (an Image's, a Text's) in force; layoutPriority 1 wins over theirs (0). ignoreLayout
// takes the rectangle out of its group.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { Set(ignoreLayout, value); }
    void SetMinWidth(float value) { Set(minWidth, value); }
    void SetMinHeight(float value) { Set(minHeight, value); }
    void SetPreferredWidth(float value) { Set(preferredWidth, value); }
    void SetPreferredHeight(float value) { Set(preferredHeight, value); }
    void SetFlexibleWidth(float value) { Set(flexibleWidth, value); }
    void SetFlexibleHeight(float value) { Set(flexibleHeight, value); }
    void SetLayoutPriority(int value) { Set(layoutPriority, value); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

protected:
    // Layout queries skip disabled components, so switching this one on or off can change the
    // resulting sizes without any field changing.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    // Stores before marking, without comparing: setting the same value again still asks for a
    // rebuild, though a layout already queued is not added twice.
    template <class T>
    void Set(T& field, T value) {
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    // Priority is compared before size, so a preferredWidth of 60 here beats 100 from an element
    // of priority 0; at equal priority the larger 100 would win.
    int layoutPriority = 1;

    BOOST_DESCRIBE_CLASS(LayoutElement, (Component), (), (),
                         (ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
                          flexibleHeight, layoutPriority))
};

} // namespace engine::ui
