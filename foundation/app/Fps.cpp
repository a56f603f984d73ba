/*
 * Smooths the frame time in Update and draws it from a handler that is attached to the overlay
 * only while the component is enabled.
 */
#include "foundation/app/Fps.h"

#include "engine/app/Overlay.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Screen.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"

namespace foundation {

// Takes seconds: 0.02 gives "20.0 ms (50 fps)".
std::string Fps::Text(float deltaTime) {
    const float msec = deltaTime * 1000.0f;
    const float fps = 1.0f / deltaTime;
    return engine::Format("{0:0.0} ms ({1:0.} fps)", msec, fps);
}

void Fps::Start() { GetSceneObject()->SetActive(false); }

// Moves a tenth of the way to the newest frame time: starting at 0, frames of 0.02 s give 0.002,
// then 0.0038.
void Fps::Update() {
    // The frame's real length: the overlay keeps reading while the game is paused.
    deltaTime += (engine::Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
}

void Fps::OnEnable() {
    if (engine::Overlay* overlay = engine::Overlay::Current()) {
        guiHandler_ = overlay->OnGUI.Add(engine::Delegate<void()>::Bind(this, &Fps::OnGUI, "OnGUI"));
    }
}

void Fps::OnDisable() {
    // The overlay is looked up again because there may be none by now.
    if (engine::Overlay* overlay = engine::Overlay::Current()) overlay->OnGUI.Remove(guiHandler_);
}

void Fps::OnGUI() {
    const int w = engine::Screen::Width();
    const int h = engine::Screen::Height();
    // Two percent of the screen height in whole pixels, 21 for 1080, used for both the label's
    // height and its font size.
    const int size = h * 2 / 100;
    engine::Overlay::Label(engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(size)), Text(deltaTime),
                           size, c, engine::TextAnchor::UpperLeft);
}

ENGINE_REGISTER_TYPE(Fps, "Corvale.") {
    module.Class<Fps>(names).Base<engine::Component>().Factory();
}

} // namespace foundation
