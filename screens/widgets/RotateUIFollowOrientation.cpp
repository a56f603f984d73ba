/*
 * Turns orientation reports into short z rotations of the listed objects. Awake finds the watcher,
 * Start subscribes OnOrientation to it, and OnDestroy takes that subscription back. RotateScreen
 * only sets the watcher's state and rotates nothing itself.
 */
#include "screens/widgets/RotateUIFollowOrientation.h"

#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"

namespace screens {

namespace {

// Adds one full turn to a negative angle, so -90 becomes 270; an angle below -360 would stay
// negative.
float NonNegative(float degrees) { return degrees < 0.0f ? degrees + 360.0f : degrees; }

} // namespace

float RotateUIFollowOrientation::AngleFor(engine::DeviceOrientation orientation) {
    switch (orientation) {
    case engine::DeviceOrientation::PortraitUpsideDown: return 180.0f;
    case engine::DeviceOrientation::LandscapeLeft: return -90.0f;
    case engine::DeviceOrientation::LandscapeRight: return 90.0f;
    default: return 0.0f;
    }
}

void RotateUIFollowOrientation::Awake() {
    detectRotateOrientation = FindObjectOfType<foundation::DetectRotateOrientation>();
}

void RotateUIFollowOrientation::Start() {
    auto* watcher = detectRotateOrientation.TryGet();
    if (watcher == nullptr) {
        engine::Log::Error("RotateUIFollowOrientation needs a DetectRotateOrientation in the scene: " +
                           GetSceneObject()->Name());
        return;
    }
    // The handler is kept because OnDestroy must pass the same one back; it is bound to this, so
    // it must not outlive the component.
    subscription_ = watcher->SubscribeState(
        foundation::DetectRotateOrientation::StateHandler::Bind(this, &RotateUIFollowOrientation::OnOrientation));
}

void RotateUIFollowOrientation::OnDestroy() {
    // The watcher may be destroyed first, and the handler is still empty when Start found no
    // watcher or never ran.
    if (auto* watcher = detectRotateOrientation.TryGet(); watcher != nullptr && !subscription_.IsEmpty()) {
        watcher->UnsubscribeState(subscription_);
    }
    subscription_ = {};
}

void RotateUIFollowOrientation::RotateScreen(engine::DeviceOrientation value) {
    // The watcher is required; using a missing one throws MissingReferenceException.
    detectRotateOrientation->SetState(value);
}

void RotateUIFollowOrientation::OnOrientation(engine::DeviceOrientation orientation) {
    const float z = AngleFor(orientation);
    for (const auto& entry : listObjects) {
        engine::SceneObject* object = entry.TryGet();
        if (object == nullptr) continue;
        engine::Transform* t = object->GetTransform();
        const engine::Vector3 euler = t->LocalEulerAngles();
        // An object resting at -90 may read as 270; the shortest path still brings it to 0 in a
        // quarter turn.
        engine::tween::TweenLocalRotation(t, {NonNegative(euler.x), NonNegative(euler.y), z}, kRotateDuration,
                                          engine::tween::RotationPath::Shortest);
    }
}

ENGINE_REGISTER_TYPE(RotateUIFollowOrientation, "Corvale.") {
    engine::content::RegisterComponent<RotateUIFollowOrientation>(module, names).Base<engine::Component>();
}

} // namespace screens
