/*
 * Hooks canvas refresh and layout rebuilding into the current runtime's frame. Ensure can be
 * called repeatedly: it adds two phase handlers for a runtime and keeps their handles in one
 * function-local static, which Reset clears. Both handlers refresh the canvases, and the later one
 * then rebuilds the layouts against those fresh rectangles.
 */
#include "engine/ui/UiLoop.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

namespace {

struct Hooks {
    Runtime* runtime = nullptr;
    PhaseHandle input;
    PhaseHandle layout;
};

Hooks& State() {
    static Hooks hooks;
    return hooks;
}

} // namespace

void UiLoop::Ensure() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return;
    Hooks& hooks = State();
    // The input handle stands for both, since the two are added together; a new runtime or an
    // inactive handle hooks again.
    if (hooks.runtime == runtime && hooks.input.IsActive()) return;
    hooks.runtime = runtime;
    hooks.input = runtime->AddPhaseHandler(
        FramePhase::Update,
        [] {
            RefreshCanvases();
        },
        kInputOrder);
    hooks.layout = runtime->AddPhaseHandler(
        FramePhase::LateUpdate,
        [] {
            RefreshCanvases();
            LayoutRebuilder::RunPass();
        },
        kLayoutOrder);
}

void UiLoop::RefreshCanvases() {
    // A copy: a scaler's or canvas's change may enable or disable others.
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    for (Canvas* canvas : canvases) {
        for (CanvasScaler* scaler : canvas->GetComponents<CanvasScaler>()) {
            if (scaler->IsActiveAndEnabled()) scaler->Handle();
        }
    }
    // A separate loop, so that the scalers of all the canvases have run before the first rectangle
    // is updated.
    for (Canvas* canvas : canvases) canvas->UpdateRect();
}

void UiLoop::Reset() {
    Hooks& hooks = State();
    hooks.input.Remove();
    hooks.layout.Remove();
    hooks.runtime = nullptr;
}

} // namespace engine::ui
