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

    static void RaisePause(bool pauseStatus) { Pause().Invoke(pauseStatus); }
    static void RaiseFocus(bool hasFocus) { Focus().Invoke(hasFocus); }
    static void RaiseQuit() { Quit().Invoke(); }

    // Drops every handler.
    static void Reset();
};

} // namespace engine
