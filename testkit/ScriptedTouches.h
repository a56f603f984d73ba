#pragma once

#include "engine/math/Vector2.h"

namespace testkit {

class TestRuntime;

// Plays touches into a test runtime the way a finger would, one frame per step: the press shows
// in one frame, each move in the next, the lift in the last. Positions are screen pixels.
class ScriptedTouches {
public:
    explicit ScriptedTouches(TestRuntime& runtime, int fingerId = 0) : runtime_(runtime), fingerId_(fingerId) {}

    // Down in one frame, up in the next.
    void TapAt(engine::Vector2 position);
    // Down at `from`, `frames` frames of even moves ending at `to`, then up at `to`.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames);
    // A quick drag: `frames` moves (3 by default) from `from` by `delta`.
    void Swipe(engine::Vector2 from, engine::Vector2 delta, int frames = 3) { Drag(from, from + delta, frames); }

    // The parts, for scripts that do something between them.
    void Press(engine::Vector2 position);
    void MoveTo(engine::Vector2 position);
    void Release(engine::Vector2 position);

    // The same with the mouse's primary button instead of a finger.
    void ClickAt(engine::Vector2 position);

private:
    TestRuntime& runtime_;
    int fingerId_;
};

} // namespace testkit
