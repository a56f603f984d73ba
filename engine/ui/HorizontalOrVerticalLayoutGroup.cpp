/*
 * Lays children out in one line, with the same code for rows and columns. CalcAlongAxis adds up
 * what the children ask for and stores the totals; SetChildrenAlongAxis reads those totals back to
 * share out the real size, so it must run after the calculation for the same axis. Along the line
 * sizes add up, while across it the largest child decides. Both get child sizes from
 * GetChildSizes, so the totals and the placement agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled asks for exactly the size it has, with nothing to
    // shrink or grow.
    if (!controlSize) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This applies to uncontrolled children too: their slot grows while their own size stays the
    // same.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis crosses the line: a row (isVertical false) on axis 1, or a column on axis
    // 0.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    for (const RectTransform* child : children) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            const float scale = axis == 0 ? child->LocalScale().x : child->LocalScale().y;
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Each child brings a gap, and the surplus one is removed after the loop. With padding
            // 20, spacing 10 and preferred widths 50 and 70, the sum is 20 + 60 + 80 - 10 = 150.
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below minimum, which the interpolation in SetChildrenAlongAxis
    // depends on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = GetRectTransform()->Rect().Size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const float combinedPadding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();

    auto scaleOf = [&](const RectTransform& child) {
        return useScale ? (axis == 0 ? child.LocalScale().x : child.LocalScale().y) : 1.0f;
    };

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = scaleOf(*child);
            // A flexible child fills the inner size, and another stops at its preferred size: with
            // 200 inside and 80 preferred, they get 200 and 80. The inner max keeps the upper
            // bound from dropping below min, as std::clamp requires.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float startOffset = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, required, scale);
            } else {
                // Aligns the unchanged child inside its slot: a slot of 200, a child of 80 and
                // alignment 0.5 give an offset of 60.
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignmentOnAxis;
                PlaceChildAlongAxis(*child, axis, startOffset + offsetInCell, scale);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With no flexible child the whole block is moved by the alignment. Padding is taken off
        // because the stored total includes it, while GetStartOffset is given the bare content
        // size, as in the cross-axis branch.
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            // Extra space per unit of flexibility: 300 available, 150 preferred and a total
            // flexibility of 2 give 75 for each unit.
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Between the minimum and preferred totals every child shrinks by the same fraction: size 120
    // with totals 100 and 150 gives 0.4, so a child asking for 30 to 50 gets 38. Below the minimum
    // total the fraction stays 0 and children overflow. Equal totals skip the division by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (RectTransform* child : children) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = scaleOf(*child);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignmentOnAxis;
            PlaceChildAlongAxis(*child, axis, position + offsetInCell, scale);
        }
        // The size is scaled only here because CalcAlongAxis already scaled the totals, so the
        // advances add up to the same length.
        position += childSize * scale + spacing;
    }
}

ENGINE_REGISTER_TYPE(HorizontalOrVerticalLayoutGroup, "Engine.UI.") {
    content::RegisterComponent<HorizontalOrVerticalLayoutGroup>(module, names).Base<LayoutGroup>();
}

} // namespace engine::ui
