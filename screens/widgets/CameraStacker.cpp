/*
 * Keeps one base camera and an ordered list of overlay cameras for the whole process. A base that
 * is enabled registers itself and collects the overlays already active in the scene; an overlay
 * enabled later adds itself through the registered base. So either may be enabled first. Both
 * paths sort with Order and then call ApplyCameraStack, and disabling the registered base empties
 * the shared state.
 */
#include "screens/widgets/CameraStacker.h"

#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"

#include <algorithm>
#include <optional>

namespace screens {

namespace {

struct Shared {
    engine::Ref<CameraStacker> baseCamera;
    // Made on first use, as the stack is.
    std::optional<std::vector<engine::Ref<CameraStacker>>> cameraStackers;
};

// A function-local static, so the state is built on first use and does not depend on the order in
// which globals are initialised.
Shared& State() {
    static Shared shared;
    return shared;
}

std::vector<engine::Ref<CameraStacker>>& Stackers() {
    auto& list = State().cameraStackers;
    if (!list) list.emplace();
    return *list;
}

void Order(std::vector<engine::Ref<CameraStacker>>& list) {
    // The stable sort keeps equal orders in list order: 2, 0, 2 becomes 0, then the first 2, then
    // the second.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        const CameraStacker* x = a.TryGet();
        const CameraStacker* y = b.TryGet();
        // Destroyed entries keep their place at the end.
        if (x == nullptr || y == nullptr) return x != nullptr;
        // Reached only with both entries alive. Two destroyed ones compare false both ways, which
        // the sort needs to treat them as equal.
        return x->orderInCameraStack < y->orderInCameraStack;
    });
}

} // namespace

CameraStacker* CameraStacker::BaseCamera() { return State().baseCamera.TryGet(); }

const std::vector<engine::Ref<CameraStacker>>& CameraStacker::CameraStackers() { return Stackers(); }

void CameraStacker::ResetShared() {
    State().baseCamera = nullptr;
    // Destroys the vector, so a reference taken from CameraStackers() must not be kept across this
    // call.
    State().cameraStackers.reset();
}

void CameraStacker::OnEnable() {
    if (!curCamera) curCamera = GetComponent<engine::Camera>();
    if (isBaseCameraStack) {
        CameraStacker* current = BaseCamera();
        // Only a warning: the base enabled last takes over.
        if (current != nullptr && current != this) engine::Log::Warning("Have 2 camera base on scene");
        State().baseCamera = this;
        RebuildCameraStack();
    } else if (CameraStacker* base = BaseCamera()) {
        // Without a base the overlay is not listed yet; the base's own rebuild picks it up later.
        base->AddCameraStack(this);
    }
}

void CameraStacker::OnDisable() {
    // A base that another has replaced fails this test and leaves the newer base and its list
    // alone.
    if (BaseCamera() == this) {
        State().baseCamera = nullptr;
        Stackers().clear();
    }
}

bool CameraStacker::RequireBase() const {
    if (isBaseCameraStack) return true;
    engine::Log::Error("Camera stack should be updated by the base camera!");
    return false;
}

void CameraStacker::RebuildCameraStack() {
    if (!RequireBase()) return;
    std::vector<engine::Ref<CameraStacker>> found;
    for (CameraStacker* stacker : FindObjectsOfType<CameraStacker>()) {
        if (stacker != this && stacker->IsActiveAndEnabled() && stacker->CurCamera() != nullptr) found.emplace_back(stacker);
    }
    // Sorted before the comparison, because the stored list is sorted and a different search order
    // would otherwise look like a change.
    Order(found);
    auto& list = Stackers();
    if (found == list) return;
    list = std::move(found);
    ApplyCameraStack();
}

void CameraStacker::AddCameraStack(CameraStacker* stacker) {
    if (!RequireBase() || stacker == nullptr) return;
    auto& list = Stackers();
    // Keeps an overlay that is enabled again from being listed twice.
    if (std::find(list.begin(), list.end(), engine::Ref<CameraStacker>(stacker)) != list.end()) return;
    list.emplace_back(stacker);
    Order(list);
    ApplyCameraStack();
}

void CameraStacker::ApplyCameraStack() {
    // No renderer consumes camera stacks in this system.
    RequireBase();
}

ENGINE_REGISTER_TYPE(CameraStacker, "Corvale.") {
    engine::content::RegisterComponent<CameraStacker>(module, names).Base<engine::Component>();
}

} // namespace screens
