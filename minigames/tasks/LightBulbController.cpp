/*
 * Turns drag points into the screwing motion of the bulb and reports when it reaches the socket.
 * Awake subscribes to the drag target on the same object, and each point goes to OnBulbTwisting,
 * which compares it with lastTouch. ResetTouch must run between drags, or the next one is measured
 * from the old point. Start fills in the twist sound if none is set.
 */
#include "minigames/tasks/LightBulbController.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/RegisterComponent.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"
#include "game/input/EngineActionDragTargetView.h"
#include "minigames/tasks/TaskTags.h"

namespace minigames {

namespace {
// Documents name no sounds: the twisting clip is the game's own key.
constexpr const char* kTwistSound = "SFX_TwistBulb";
// Degrees turned and units raised per world unit dragged to the left.
constexpr float kDegreesPerUnit = 10.0f;
// A divisor, unlike the factor above: 30 units of drag raise the bulb by one.
constexpr float kUnitsPerRise = 30.0f;
} // namespace

void LightBulbController::Awake() {
    // Without a drag target beside it the bulb never hears a drag, but its trigger still works.
    if (auto* drag = GetComponent<game::EngineActionDragTargetView>()) {
        dragSubscription = drag->dragListeners.Subscribe(
            [self = engine::Ref<LightBulbController>(this)](engine::Vector3 position) {
                if (self) self->OnBulbTwisting(position);
            });
    }
}

void LightBulbController::Start() {
    // A clip already set on the source is kept.
    if (audioSource && audioSource->Clip() == nullptr) LoadTwistSound().Forget();
}

engine::Task<void> LightBulbController::LoadTwistSound() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    auto clip = engine::AssetStore::Default()->LoadAssetAsync<engine::AudioClip>(kTwistSound);
    auto loaded = co_await clip.Task();
    // The load may outlast the bulb or its audio source, so both are checked before the clip is
    // set.
    if (life.IsCancellationRequested() || !audioSource) co_return;
    audioSource->SetClip(std::move(loaded));
}

void LightBulbController::OnBulbTwisting(const engine::Vector3& position) {
    // Restarts the clip at each step, before the direction is known, so a drag to the right sounds
    // too.
    if (audioSource) {
        audioSource->Stop();
        audioSource->Play();
    }
    // The first step of a drag has no earlier point and compares with itself, giving a delta of 0
    // and no motion.
    const engine::Vector3 previous = lastTouch == engine::Vector3::Zero() ? position : lastTouch;
    const float delta = position.x - previous.x;
    if (delta <= 0.0f) {
        engine::Transform* bulb = GetTransform();
        // A step from x = 2.0 to 1.7 gives a delta of -0.3: a turn of -3 degrees about y and a
        // rise of 0.01.
        bulb->SetLocalRotation(bulb->LocalRotation() * engine::Quaternion::Euler(0.0f, delta * kDegreesPerUnit, 0.0f));
        bulb->SetPosition(bulb->Position() + engine::Vector3::Up() * (-delta / kUnitsPerRise));
    }
    // Stored after steps to the right too, so turning back left counts from the newest point.
    lastTouch = position;
}

void LightBulbController::OnTriggerEnter(engine::Collider& other) {
    // Once: the socket stays entered while the bulb has no box collider to switch off.
    if (finished || !HasTag(*other.GetSceneObject(), game::StaticEnum::ETag::Map)) return;
    // Set before the event, so an entry while listeners run cannot raise it again.
    finished = true;
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    OnLightBulbFinish.Invoke();
}

ENGINE_REGISTER_TYPE(LightBulbController, "Lumbrix.") {
    engine::content::RegisterComponent<LightBulbController>(module, names)
        .Base<engine::Component>()
        .Operation("ResetTouch", &LightBulbController::ResetTouch);
}

} // namespace minigames
