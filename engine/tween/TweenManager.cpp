/*
 * Steps a runtime's tweens once per frame and drops those that have ended. A static list finds the
 * manager of a runtime, while a scheduler item that re-posts itself owns it. While updating_ is
 * set, Add puts new tweens into incoming_, so tweens_ keeps its size under the loop until Collect
 * merges the two.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine::tween {

namespace {
// Every live manager; a runtime's is found by its address, removed before the runtime is gone.
std::vector<TweenManager*>& Managers() {
    static std::vector<TweenManager*> managers;
    return managers;
}
} // namespace

TweenManager::TweenManager(Runtime& runtime) : runtime_(&runtime) {
    handle_ = runtime.AddPhaseHandler(FramePhase::Update, [this] { Update(); }, kUpdateOrder);
}

TweenManager::~TweenManager() {
    auto& managers = Managers();
    // Unlisted first, so that code run while the tweens end can no longer find this manager.
    managers.erase(std::remove(managers.begin(), managers.end(), this), managers.end());
    handle_.Remove();
    updating_ = true;
    auto tweens = std::move(tweens_);
    for (auto& tween : incoming_) tweens.push_back(std::move(tween));
    for (auto& tween : tweens) {
        try {
            tween->End(TweenEnd::Killed, false);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

TweenManager& TweenManager::For(Runtime& runtime) {
    if (TweenManager* found = Find(runtime)) return *found;
    std::shared_ptr<TweenManager> manager(new TweenManager(runtime));
    Managers().push_back(manager.get());
    Hold(manager);
    if (runtime.CurrentPhase() == FramePhase::Update) {
        // A handler added during a phase first runs at its next run: this frame's pass comes at
        // the LateUpdate point instead.
        std::weak_ptr<TweenManager> weak = manager;
        // The weak pointer leaves ownership to the item posted by Hold; if the manager is gone by
        // then, nothing runs.
        runtime.GetScheduler().Post(LoopTiming::LateUpdate, WorkItem(std::function<void()>([weak] {
            if (auto live = weak.lock()) live->Update();
        })));
    }
    return *manager;
}

// The queued item owns the manager; the runtime destroys pending items when it goes, and with
// the item the manager.
void TweenManager::Hold(std::shared_ptr<TweenManager> manager) {
    Scheduler& scheduler = manager->runtime_->GetScheduler();
    // Each run moves its pointer on into a fresh item, which is why the lambda is mutable.
    scheduler.Post(LoopTiming::EndOfFrame, WorkItem(std::function<void()>([manager]() mutable { Hold(std::move(manager)); })));
}

TweenManager& TweenManager::Current() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        throw InvalidOperationException("Tweens need a current runtime.");
    }
    return For(*runtime);
}

TweenManager* TweenManager::Find(const Runtime& runtime) {
    for (TweenManager* manager : Managers()) {
        if (manager->runtime_ == &runtime) return manager;
    }
    return nullptr;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) throw ArgumentNullException("tween");
    (updating_ ? incoming_ : tweens_).push_back(std::move(tween));
}

void TweenManager::Update() {
    const double scaled = runtime_->DeltaTime();
    const double unscaled = runtime_->UnscaledDeltaTime();
    updating_ = true;
    // By index: callbacks may add tweens (they wait in incoming_) but never remove any.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        // A tween killed earlier in this pass by another's callback is still in the list, so it is
        // skipped here. Nested ones get their time from their sequence.
        if (tween.ended_ || tween.nested_ || !tween.playing_) continue;
        try {
            tween.Advance(tween.time_ == TweenTime::Unscaled ? unscaled : scaled);
        } catch (...) {
            Log::Exception(std::current_exception());
            Fail(tween);
        }
    }
    // Runs with updating_ still set: tweens added while the dropped ones are released wait in
    // incoming_ for the next Collect.
    Collect();
    updating_ = false;
}

void TweenManager::Fail(Tween& tween) {
    try {
        // With notify true, OnKill runs and awaiters get Killed. OnKill may throw as well;
        // catching that here lets the pass go on.
        tween.End(TweenEnd::Killed, true);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void TweenManager::Collect() {
    std::vector<std::shared_ptr<Tween>> gone;
    // Stable, so the survivors keep their update order: from A, B (ended), C, D (nested), A and C
    // stay, B and D go, and an incoming E makes it A, C, E.
    auto keep = std::stable_partition(tweens_.begin(), tweens_.end(),
                                      [](const std::shared_ptr<Tween>& tween) { return !tween->ended_ && !tween->nested_; });
    std::move(keep, tweens_.end(), std::back_inserter(gone));
    tweens_.erase(keep, tweens_.end());
    for (auto& tween : incoming_) tweens_.push_back(std::move(tween));
    incoming_.clear();
    // Released last: a tween's captures may run code that adds tweens.
    gone.clear();
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const bool wasUpdating = updating_;
    updating_ = true;
    // A snapshot: killing runs callbacks that may add tweens.
    auto tweens = tweens_;
    tweens.insert(tweens.end(), incoming_.begin(), incoming_.end());
    for (auto& tween : tweens) {
        // Checked at each step, because a callback of an earlier kill may have ended this one; it
        // is then not counted.
        if (tween->ended_ || tween->nested_) continue;
        tween->Kill(complete);
        ++killed;
    }
    updating_ = wasUpdating;
    // When called from a callback inside a pass, collecting is left to that pass: erasing here
    // would shift the indices its loop is using.
    if (!updating_) {
        updating_ = true;
        Collect();
        updating_ = false;
    }
    return killed;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    // An unbound tween has a null Target() too, so without this check null would kill all of
    // those.
    if (target == nullptr) return 0;
    int killed = 0;
    auto tweens = tweens_;
    tweens.insert(tweens.end(), incoming_.begin(), incoming_.end());
    for (auto& tween : tweens) {
        if (tween->ended_ || tween->nested_ || tween->Target() != target) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    // Ended tweens stay listed until the next Collect, so sizes alone would count too many: three
    // in tweens_, one of them ended, plus one live in incoming_ gives 3.
    auto live = [](const std::shared_ptr<Tween>& tween) { return !tween->ended_ && !tween->nested_; };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                    std::count_if(incoming_.begin(), incoming_.end(), live));
}

std::size_t TweenManager::PlayingCount() const {
    auto playing = [](const std::shared_ptr<Tween>& tween) { return tween->IsPlaying() && !tween->nested_; };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), playing) +
                                    std::count_if(incoming_.begin(), incoming_.end(), playing));
}

} // namespace engine::tween
