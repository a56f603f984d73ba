#pragma once

#include "engine/tasks/Cancellation.h"

namespace engine {

// The span in which a service's member coroutines may touch the service. The service owns one and
// ends it at Dispose (its destruction ends it too). A member coroutine copies Token() before its
// first co_await, hands it to the waits that take one (they end at once), and after every
// co_await stops when it is cancelled (`life.ThrowIfCancellationRequested()`), so nothing runs on
// a disposed or freed service. Ending it cancels its token: an awaiting caller sees
// OperationCanceledException, a forgotten task ends quietly. Main thread only; not movable, as
// coroutines hold the service's address.
class Lifespan {
public:
    Lifespan() = default;
    ~Lifespan() { End(); }
    Lifespan(const Lifespan&) = delete;
    Lifespan& operator=(const Lifespan&) = delete;

    CancellationToken Token() const { return source_.Token(); }
    // Idempotent.
    void End() {
        if (!source_.IsCancellationRequested()) source_.Cancel();
    }
    bool IsEnded() const { return source_.IsCancellationRequested(); }

private:
    CancellationTokenSource source_;
};

} // namespace engine
