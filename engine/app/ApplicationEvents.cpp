#include "engine/app/ApplicationEvents.h"

namespace engine {

namespace {

struct Events {
    Action<bool> pause;
    Action<bool> focus;
    Action<> quit;
};

Events& Current() {
    static Events events;
    return events;
}

} // namespace

Action<bool>& ApplicationEvents::Pause() { return Current().pause; }
Action<bool>& ApplicationEvents::Focus() { return Current().focus; }
Action<>& ApplicationEvents::Quit() { return Current().quit; }

void ApplicationEvents::Reset() { Current() = Events{}; }

} // namespace engine
