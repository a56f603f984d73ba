/*
 * Turns SDL events into queued touches and keys, text for a focused field, focus and pause events,
 * and a close request. Handle sorts events by type and passes window and key events to their own
 * handlers. touching_ is shared by the mouse cases and the focus-loss case, so a queued press is
 * ended by one release or one cancel, not both. SetViewport has to run before positions mean
 * anything, since the output height starts at 0.
 */
#include "frontend/input/InputBridge.h"

#include "engine/app/ApplicationEvents.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"

namespace frontend {

namespace {

constexpr int kFinger = 0;

// Searched afresh for each key or text event, so no field pointer outlives its scene. The visitor
// returns false once a focused field is found; the result is null without a scene manager or a
// focused field.
engine::ui::InputField* FocusedField() {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (scenes == nullptr) return nullptr;
    engine::ui::InputField* focused = nullptr;
    scenes->VisitComponents(false, [&](engine::Component* component) {
        auto* field = dynamic_cast<engine::ui::InputField*>(component);
        if (field != nullptr && field->IsFocused()) focused = field;
        return focused == nullptr;
    });
    return focused;
}

} // namespace

void InputBridge::SetViewport(float scaleX, float scaleY, int outputHeight) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    outputHeight_ = outputHeight;
}

void InputBridge::Handle(const SDL_Event& event) {
    const auto at = [this](int x, int y) {
        // Half a point is added to aim at the point's centre, then y is flipped. With scales of 2
        // and an output 200 high, point (10, 20) becomes x 21 and y 200 - 41 = 159.
        return engine::Vector2{(static_cast<float>(x) + 0.5f) * scaleX_,
                               static_cast<float>(outputHeight_) - (static_cast<float>(y) + 0.5f) * scaleY_};
    };
    switch (event.type) {
    case SDL_QUIT:
        closeRequested_ = true;
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !touching_) {
            touching_ = true;
            input_.QueueTouchDown(kFinger, at(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (touching_) input_.QueueTouchMove(kFinger, at(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // After a focus loss has cancelled the touch, touching_ is already false and a late
        // release queues nothing.
        if (event.button.button == SDL_BUTTON_LEFT && touching_) {
            touching_ = false;
            input_.QueueTouchUp(kFinger, at(event.button.x, event.button.y));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        if (engine::ui::InputField* field = FocusedField()) field->AppendText(event.text.text);
        break;
    default:
        break;
    }
}

void InputBridge::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        engine::ApplicationEvents::RaiseFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A finger cannot stay down on a window the person left.
        if (touching_) {
            touching_ = false;
            input_.QueueTouchCancel(kFinger);
        }
        engine::ApplicationEvents::RaiseFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!minimised_) {
            minimised_ = true;
            engine::ApplicationEvents::RaisePause(true);
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        // SDL also sends SHOWN for a window that was not minimised; the flag lets a resume through
        // only after a pause.
        if (minimised_) {
            minimised_ = false;
            engine::ApplicationEvents::RaisePause(false);
        }
        break;
    case SDL_WINDOWEVENT_CLOSE:
        closeRequested_ = true;
        break;
    default:
        break;
    }
}

void InputBridge::HandleKey(const SDL_KeyboardEvent& event) {
    engine::KeyCode key = engine::KeyCode::None;
    switch (event.keysym.sym) {
    case SDLK_ESCAPE: key = engine::KeyCode::Escape; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key = engine::KeyCode::Return; break;
    case SDLK_BACKSPACE: key = engine::KeyCode::Backspace; break;
    case SDLK_SPACE: key = engine::KeyCode::Space; break;
    case SDLK_TAB: key = engine::KeyCode::Tab; break;
    default: return;
    }
    const bool down = event.type == SDL_KEYDOWN;
    // An edit takes its keys (Escape ends it) before the game sees them as the back key.
    if (engine::ui::InputField* field = FocusedField()) {
        // Space and Tab are kept from the field's key handling and go on to the input queue; a
        // typed space reaches the field through SDL_TEXTINPUT. For the other keys the release is
        // swallowed along with the press.
        if (down && key != engine::KeyCode::Space && key != engine::KeyCode::Tab) field->ProcessKey(key);
        if (key != engine::KeyCode::Space && key != engine::KeyCode::Tab) return;
    }
    // Auto-repeat is dropped here but not above, so a held Backspace keeps reaching the field
    // while the game sees one press.
    if (event.repeat == 0) input_.QueueKey(key, down);
}

} // namespace frontend
