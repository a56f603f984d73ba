#include "engine/di/Parameter.h"

#include "engine/types/TypeRegistry.h"

namespace engine::di {

Parameter::Parameter(std::shared_ptr<void> value, TypeKey type) {
    if (value == nullptr || type.IsEmpty()) return;
    value_ = std::move(value);
    type_ = type;
    staticValue_ = value_;
    staticType_ = type_;
}

namespace {
bool Fit(const std::shared_ptr<void>& value, TypeKey type, TypeKey target, std::shared_ptr<void>& out) {
    if (type == target) {
        out = value;
        return true;
    }
    const auto& registry = TypeRegistry::Global();
    if (!registry.IsAssignableTo(type, target)) return false;
    out = registry.Upcast(value, type, target);
    return true;
}
} // namespace

bool Parameter::TryMatch(TypeKey target, std::shared_ptr<void>& out) const {
    if (value_ == nullptr) return false;
    if (Fit(value_, type_, target, out)) return true;
    // The dynamic type may be unknown to the registry while the type it was handed in as is.
    return staticType_ != type_ && Fit(staticValue_, staticType_, target, out);
}

} // namespace engine::di
