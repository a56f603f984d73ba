#include "engine/ui/DrivenRectTransformTracker.h"

#include "engine/scene/RectTransform.h"

namespace engine::ui {

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties) {
    if (rect == nullptr) return;
    // Only the latest entry of a key can be live: an older one was dead when the newer was added.
    // A dead entry (its rectangle destroyed, or another at the same address) is left as it is.
    const auto [found, added] = index_.try_emplace(Key{driver, rect}, entries_.size());
    if (!added) {
        Entry& entry = entries_[found->second];
        if (entry.rect.TryGet() == rect) {
            entry.properties = entry.properties | properties;
            return;
        }
        found->second = entries_.size();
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
