#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/events/Action.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/di/IInitializable.h"

namespace meta {

// For creative builds: three quick presses of the primary pointer switch the root UI canvas off
// and on. Nothing registers it.
class NewCreativeService : public foundation::IInitializable, public engine::di::IDisposable {
public:
    static constexpr float TripleTapSeconds = 0.4f;

    // Hears the canvas's new enabled flag.
    engine::Action<bool> OnTripleTap;
    bool EnableTripleTap() const { return enableTripleTap; }

    // Watches every frame for a press.
    void Initialize() override;
    void Dispose() override { lifespan.End(); }

    void OnMouseDown();
    void OnTripleClick();

private:
    engine::Task<void> WatchPresses(engine::CancellationToken token);

    bool enableTripleTap = true;
    float lastTimeCheck = 0.0f;
    int tapCheckCount = 0;
    engine::Lifespan lifespan;
};

} // namespace meta
