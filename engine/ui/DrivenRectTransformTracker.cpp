#include "engine/ui/DrivenRectTransformTracker.h"

#include "engine/scene/RectTransform.h"

namespace engine::ui {

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties) {
    if (rect == nullptr) return;
    for (auto& entry : entries_) {
        if (entry.rect.TryGet() == rect && entry.driver == driver) {
            entry.properties = entry.properties | properties;
            return;
        }
    }
    entries_.push_back({driver, Ref<RectTransform>(rect), properties});
}

DrivenTransformProperties DrivenRectTransformTracker::PropertiesOf(const RectTransform* rect) const {
    auto properties = DrivenTransformProperties::None;
    for (const auto& entry : entries_) {
        if (entry.rect.TryGet() == rect) properties = properties | entry.properties;
    }
    return properties;
}

} // namespace engine::ui
