#include "screens/widgets/FollowLayoutElementPreferredSize.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/LayoutGroup.h"

namespace screens {

void FollowLayoutElementPreferredSize::LateUpdate() {
    // The engine has no children-changed hook: the list is compared before the frame's layout
    // pass, which follows the late updates.
    std::vector<int> now;
    const engine::Transform* self = GetTransform();
    const int count = self->ChildCount();
    now.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) now.push_back(self->GetChild(i)->GetSceneObject()->GetInstanceID());
    if (now == children_) return;
    children_ = std::move(now);
    SetDirty();
}

bool FollowLayoutElementPreferredSize::ComputeValid() {
    // Without the rectangle to compare, there is no size to follow.
    return target && targetRectTransform && Rect() != nullptr;
}

float FollowLayoutElementPreferredSize::SourceSize(int axis) {
    const engine::ui::LayoutGroup& group = *target;
    const float preferred = axis == 0 ? group.PreferredWidth() : group.PreferredHeight();
    return Rect()->SizeDelta()[axis] + preferred - targetRectTransform->Rect().Size()[axis];
}

ENGINE_REGISTER_TYPE(FollowLayoutElementPreferredSize, "Corvale.") {
    engine::content::RegisterComponent<FollowLayoutElementPreferredSize>(module, names).Base<LayoutSizeDriver>();
}

} // namespace screens
