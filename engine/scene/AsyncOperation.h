#pragma once

#include "engine/events/Action.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;
class SceneManager;

// A scene load or unload in progress. The work starts in the frame after the request: a load's
// Progress() goes 0 -> 0.9 when the scene is ready, and it stays at 0.9 while
// AllowSceneActivation() is false; activation builds the scene, then Progress() is 1 and
// IsDone(). Operations run one after another in request order, so a held load holds the ones
// behind it. Completed is raised once, after the scene events; Task() completes then as well.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    Action<AsyncOperation&> Completed;
    // A handle on the operation's end; take one per awaiter. Cancelled if the scene manager goes
    // first.
    engine::Task<void> Task() const { return completion_.Task(); }

private:
    friend class SceneManager;
    enum class Kind { Load, Unload };

    AsyncOperation() = default;

    Kind kind_ = Kind::Load;
    std::string sceneName_;
    int buildIndex_ = -1;
    bool additive_ = false;
    std::weak_ptr<Scene> unloadTarget_;
    std::int64_t requestedFrame_ = 0;

    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    TaskCompletionSource<void> completion_;
};

} // namespace engine
