/*
 * Polls for pointer presses in a task nobody awaits and flips the root canvas on the third quick
 * one. Initialize starts the loop, which runs until Dispose ends the lifespan; a cancellation
 * thrown at the frame wait is caught as the normal end.
 */
#include "meta/cheat/NewCreativeService.h"

#include "engine/core/Exceptions.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Canvas.h"
#include "meta/cheat/RootUiCanvas.h"

namespace meta {

void NewCreativeService::Initialize() { WatchPresses(lifespan.Token()).Forget(); }

engine::Task<void> NewCreativeService::WatchPresses(engine::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            co_await engine::NextFrame(token);
            if (engine::Input::GetPrimaryPointerDown()) OnMouseDown();
        }
    } catch (const engine::OperationCanceledException&) {
        // Disposed.
    }
}

void NewCreativeService::OnMouseDown() {
    const float now = engine::Time::UnscaledTime();
    // The gap is taken from the previous press, not the first: presses at 10.0, 10.3 and 10.6
    // count 1, 2, 3 although they span 0.6 seconds.
    if (now - lastTimeCheck < TripleTapSeconds) {
        if (++tapCheckCount >= 3) {
            OnTripleClick();
            // Without the reset, a fourth quick press would flip the canvas straight back.
            tapCheckCount = 0;
        }
    } else {
        tapCheckCount = 1;
    }
    lastTimeCheck = now;
}

void NewCreativeService::OnTripleClick() {
    if (!enableTripleTap) return;
    engine::ui::Canvas* canvas = RootUiCanvas::Find();
    if (canvas == nullptr) return;
    canvas->SetEnabled(!canvas->Enabled());
    OnTripleTap.Invoke(canvas->Enabled());
}

ENGINE_REGISTER_TYPE(NewCreativeService, "Qentro.Cheat.") {
    module.Class<NewCreativeService>(names).Interface<foundation::IInitializable, engine::di::IDisposable>().Factory();
}

} // namespace meta
