/*
 * Shows one toast object at a time: each call hides it, moves it to the chosen anchor, sets its
 * text and starts a rise that hides it again at the end. The running tween is the state carried
 * from call to call, so a new toast has to stop it before reusing the object.
 */
#include "template/toast/ToastController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/types/RegisterType.h"

#include <exception>

namespace game_template {

// The result may be null; ShowToast then leaves the toast under its current parent.
engine::SceneObject* ToastController::GetParentObj(ToastPosition position) const {
    switch (position) {
    case ToastPosition::Center: return centerObj.TryGet();
    case ToastPosition::Top: return topObj.TryGet();
    default: return bottomObj.TryGet();
    }
}

void ToastController::ShowToast(const std::string& message, float offsetX, float offsetY, ToastPosition position) {
    // A toast is a courtesy: whatever goes wrong here must not reach the caller.
    try {
        auto* toast = toastObj.TryGet();
        if (toast == nullptr) return;
        toast->SetActive(false);
        // The running toast ends where it is, without its completion hiding the new one.
        if (rise) rise->Kill(false);
        rise.reset();
        if (auto* parent = GetParentObj(position)) toast->GetTransform()->SetParent(parent->GetTransform(), false);
        // Set after the change of parent, because the offset is meant relative to the new anchor.
        toast->GetTransform()->SetLocalPosition({offsetX, offsetY, 0});
        if (auto* text = txtToast.TryGet()) text->SetText(message);
        toast->SetActive(true);
        // RiseTo is an end height, not a distance: a toast starting at an offset of 20 still
        // finishes at RiseTo.
        rise = engine::tween::TweenLocalY(toast->GetTransform(), RiseTo, RiseSeconds);
        rise->WithTime(engine::tween::TweenTime::Unscaled);
        // The callback holds a reference that it checks, so a toast destroyed during the rise is
        // not touched.
        engine::Ref<engine::SceneObject> shown(toast);
        rise->OnComplete.Add([shown] {
            if (auto* object = shown.TryGet()) object->SetActive(false);
        });
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("ToastController: the toast could not be shown: ") + e.what());
    }
}

ENGINE_REGISTER_TYPE(ToastController, "Qentro.") {
    engine::content::RegisterComponent<ToastController>(module, names);
}

} // namespace game_template
