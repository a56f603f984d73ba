#pragma once

#include "engine/scene/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Object;
class RectTransform;
} // namespace engine

namespace engine::ui {

enum class DrivenTransformProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 1,
    AnchoredPositionY = 1u << 2,
    AnchorMinX = 1u << 8,
    AnchorMinY = 1u << 9,
    AnchorMaxX = 1u << 10,
    AnchorMaxY = 1u << 11,
    SizeDeltaX = 1u << 12,
    SizeDeltaY = 1u << 13,
    PivotX = 1u << 14,
    PivotY = 1u << 15,
};
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(DrivenTransformProperties value, DrivenTransformProperties flags) {
    return (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(flags)) != 0;
}

// Which properties of which rectangles a layout component drives, for tools to show and leave
// alone. It records only: nothing stops others from writing them.
class DrivenRectTransformTracker {
public:
    struct Entry {
        const Object* driver = nullptr;
        Ref<RectTransform> rect;
        DrivenTransformProperties properties = DrivenTransformProperties::None;
    };

    void Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties);
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    const std::vector<Entry>& Entries() const { return entries_; }
    // What this tracker drives of the rectangle.
    DrivenTransformProperties PropertiesOf(const RectTransform* rect) const;

private:
    using Key = std::pair<const Object*, const RectTransform*>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            const std::size_t a = std::hash<const void*>()(key.first);
            return a ^ (std::hash<const void*>()(key.second) + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
        }
    };

    std::vector<Entry> entries_;
    // The latest entry of each driver and rectangle: a layout adds every child more than once, and
    // a scan of the entries per add made a pass quadratic in the children.
    std::unordered_map<Key, std::size_t, KeyHash> index_;
};

} // namespace engine::ui
