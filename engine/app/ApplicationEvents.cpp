/*
 * Keeps the lifecycle handlers and the last pause and focus states in one static record, made on
 * first use. Raising an event stores its state, where it has one, and then calls the handlers on
 * the caller's stack.
 */
#include "engine/app/ApplicationEvents.h"

namespace engine {

namespace {

struct Events {
    Action<bool> pause;
    Action<bool> focus;
    Action<> quit;
    bool paused = false;
    bool focused = true;
};

Events& Current() {
    static Events events;
    return events;
}

} // namespace

Action<bool>& ApplicationEvents::Pause() { return Current().pause; }
Action<bool>& ApplicationEvents::Focus() { return Current().focus; }
Action<>& ApplicationEvents::Quit() { return Current().quit; }

void ApplicationEvents::RaisePause(bool pauseStatus) {
    // The old value is not compared, so reporting one state twice calls the handlers twice.
    Current().paused = pauseStatus;
    Pause().Invoke(pauseStatus);
}

void ApplicationEvents::RaiseFocus(bool hasFocus) {
    Current().focused = hasFocus;
    Focus().Invoke(hasFocus);
}

bool ApplicationEvents::IsPaused() { return Current().paused; }
bool ApplicationEvents::HasFocus() { return Current().focused; }

void ApplicationEvents::Reset() { Current() = Events{}; }

} // namespace engine
