#pragma once

#include "engine/events/Action.h"

namespace engine {

// The application's lifecycle as the platform reports it, raised by the runner (and by tests) on
// the main thread. Components that care add a handler in Awake and remove it in OnDestroy.
//   Pause(true)   the application went to the background; Pause(false) it came back
//   Focus(v)      it gained (true) or lost (false) the input focus
//   Quit          it is about to quit: handlers run before any scope or scene is torn down
class ApplicationEvents {
public:
    static Action<bool>& Pause();
    static Action<bool>& Focus();
    static Action<>& Quit();

    // The state is updated before the handlers run, so they see it.
    static void RaisePause(bool pauseStatus);
    static void RaiseFocus(bool hasFocus);
    static void RaiseQuit() { Quit().Invoke(); }

    // The last reported state: whether the application is in the background (a paused
    // application runs no real-time loops, as a suspended phone app does) and whether it has the
    // input focus. At start it runs in front with the focus.
    static bool IsPaused();
    static bool HasFocus();

    // Drops every handler and goes back to the start state.
    static void Reset();
};

} // namespace engine
