/*
 * Turns scripted gestures into queued input followed by a frame step. Press, MoveTo and Release
 * each queue one touch event and step once, and the longer gestures are chains of them.
 */
#include "testkit/ScriptedTouches.h"

#include "testkit/TestRuntime.h"

#include <algorithm>

namespace testkit {

using engine::InputSystem;
using engine::Vector2;

void ScriptedTouches::Press(Vector2 position) {
    runtime_.GetRuntime().GetInput().QueueTouchDown(fingerId_, position);
    runtime_.Step();
}

void ScriptedTouches::MoveTo(Vector2 position) {
    runtime_.GetRuntime().GetInput().QueueTouchMove(fingerId_, position);
    runtime_.Step();
}

void ScriptedTouches::Release(Vector2 position) {
    runtime_.GetRuntime().GetInput().QueueTouchUp(fingerId_, position);
    runtime_.Step();
}

void ScriptedTouches::TapAt(Vector2 position) {
    Press(position);
    Release(position);
}

void ScriptedTouches::Drag(Vector2 from, Vector2 to, int frames) {
    // Zero or negative counts become one move straight to the end. From (0,0) to (30,0) in 3
    // frames, the moves land at x 10, 20 and 30, five frames with press and release.
    frames = std::max(frames, 1);
    Press(from);
    for (int i = 1; i <= frames; ++i) {
        MoveTo(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    Release(to);
}

void ScriptedTouches::ClickAt(Vector2 position) {
    InputSystem& input = runtime_.GetRuntime().GetInput();
    // Queued with the button press in one frame, so the click needs two frames in all.
    input.QueueMouseMove(position);
    input.QueueMouseButton(0, true);
    runtime_.Step();
    input.QueueMouseButton(0, false);
    runtime_.Step();
}

} // namespace testkit
