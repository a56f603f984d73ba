#pragma once

#include "engine/runtime/PhaseHandlers.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
class Object;
class Runtime;
} // namespace engine

namespace engine::tween {

class Tween;

// The live tweens of one runtime, advanced once per frame in the Update phase, after the scene
// components' Update (the handler runs at kUpdateOrder; the scene manager's at 0) and before
// LateUpdate. Scaled tweens advance by the frame's scaled delta (nothing at time scale 0),
// unscaled ones by the unscaled delta.
//
// A tween made before the pass (between frames, or in a component's Update) is advanced in that
// frame's pass by the whole frame delta; one made during the pass (in a tween callback or an
// awaiter it resumes) is first advanced in the next frame. (In the frame a runtime's manager is
// made during the Update phase, that frame's pass runs at the LateUpdate point instead.) A tween whose callback throws is
// logged and killed; the others run.
//
// Made on first use for a runtime and owned by its scheduler (a queued item re-posted each frame
// holds it), so it is torn down with the runtime: live tweens end without callbacks and frames
// awaiting them are destroyed, as every pending wait is. Main thread only.
class TweenManager {
public:
    static constexpr int kUpdateOrder = 1000;

    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The runtime's manager, made on first use.
    static TweenManager& For(Runtime& runtime);
    // The current runtime's; none: InvalidOperationException.
    static TweenManager& Current();
    // Null until the runtime's first tween.
    static TweenManager* Find(const Runtime& runtime);

    // Takes a new tween; the factories call it.
    void Add(std::shared_ptr<Tween> tween);

    // Ends every live tween (completing each first when asked); returns how many.
    int KillAll(bool complete = false);
    // Ends the live tweens bound to target (not tweens inside sequences); returns how many.
    int KillTarget(const Object* target, bool complete = false);

    // Live tweens, playing or paused, not counting those inside sequences.
    std::size_t ActiveCount() const;
    std::size_t PlayingCount() const;

private:
    explicit TweenManager(Runtime& runtime);
    static void Hold(std::shared_ptr<TweenManager> manager);
    void Update();
    // Drops ended and nested tweens and takes in those added during the pass.
    void Collect();
    void Fail(Tween& tween);

    Runtime* runtime_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> incoming_;
    bool updating_ = false;
    PhaseHandle handle_;
};

} // namespace engine::tween
