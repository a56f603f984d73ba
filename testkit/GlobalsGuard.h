#pragma once

namespace testkit {

// Puts every process-wide state of every layer back to its start (registries, defaults, overrides,
// shared generators, the screen, the clock and the log): when made, so a test starts from a clean
// process whatever ran before it, and when destroyed, so it leaves nothing behind. Make it before
// anything that uses that state (a fixture's first member) so that it is destroyed after it: the
// live objects that register themselves (runtimes, scene managers, canvases) must be gone by then.
class GlobalsGuard {
public:
    GlobalsGuard() { ResetAll(); }
    ~GlobalsGuard() { ResetAll(); }
    GlobalsGuard(const GlobalsGuard&) = delete;
    GlobalsGuard& operator=(const GlobalsGuard&) = delete;

    // The upper layers first: their state may hold the lower ones'.
    static void ResetAll();
};

} // namespace testkit
