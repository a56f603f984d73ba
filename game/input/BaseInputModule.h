#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/signals/SignalBus.h"

#include <array>
#include <memory>

namespace game {

class PlayerInputManager;

// One way of reading the level's touch: each frame it gets the touch and the camera, fires the
// touch as a PlayerInputSignal and turns its phase into OnBegin, OnMove or OnEnd.
class BaseInputModule {
public:
    static constexpr int RaycastHitBufferAmount = 10;

    BaseInputModule(std::shared_ptr<foundation::SignalBus> signalBus,
                    std::shared_ptr<foundation::IAudioService> audioService, const PlayerInputManager& playerInputManager);
    virtual ~BaseInputModule() = default;
    BaseInputModule(const BaseInputModule&) = delete;
    BaseInputModule& operator=(const BaseInputModule&) = delete;

    virtual void Execute(engine::Camera& camera, const engine::Touch& touch);
    virtual void OnBegin(const engine::Vector2& position) = 0;
    virtual void OnMove(const engine::Vector2& position) = 0;
    virtual void OnEnd(const engine::Vector2& position) = 0;

protected:
    // Casts from mainCam through the screen point into raycastHitBuffer, nearest first; the number
    // of hits stored.
    int FireRaycast(const engine::Vector2& position);
    // The first stored hit whose collider's own object carries a T: the component, that object
    // and its instance id; none gives null, null and -1.
    template <class T>
    bool TryGetTouchEvent(int hitCount, T*& component, engine::SceneObject*& hitObject, int& hash) const {
        for (int i = 0; i < hitCount; ++i) {
            engine::SceneObject* object = raycastHitBuffer[static_cast<std::size_t>(i)].gameObject();
            if (object == nullptr) continue;
            if (T* found = object->GetComponent<T>()) {
                component = found;
                hitObject = object;
                hash = object->GetInstanceID();
                return true;
            }
        }
        component = nullptr;
        hitObject = nullptr;
        hash = -1;
        return false;
    }
    // "click_button", once, at full volume.
    void PlayClickSound();

    engine::Ref<engine::Camera> mainCam;
    std::shared_ptr<foundation::SignalBus> signalBus;
    const PlayerInputManager& playerInputManager;
    std::shared_ptr<foundation::IAudioService> audioService;
    std::array<engine::RaycastHit, RaycastHitBufferAmount> raycastHitBuffer{};
};

} // namespace game
