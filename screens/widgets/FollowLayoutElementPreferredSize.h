#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "screens/widgets/LayoutSizeDriver.h"

#include <vector>

namespace screens {

// Sizes its rectangle after a layout group's preferred size: its own size plus what the group
// asks beyond targetRectTransform's current size. Also re-laid out when its object's children
// change.
class FollowLayoutElementPreferredSize : public LayoutSizeDriver {
public:
    engine::Ref<engine::ui::LayoutGroup> target;
    engine::Ref<engine::RectTransform> targetRectTransform;

protected:
    void LateUpdate() override;
    bool ComputeValid() override;
    float SourceSize(int axis) override;
    bool SkipMatchingHeight() const override { return true; }

private:
    std::vector<int> children_;

    BOOST_DESCRIBE_CLASS(FollowLayoutElementPreferredSize, (LayoutSizeDriver), (target, targetRectTransform), (), ())
};

} // namespace screens
