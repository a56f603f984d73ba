#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::tween {

// Tweens and callbacks placed on one time line, played as one tween: its loops, ease (Linear
// unless set; it warps the whole time line), time base, target and callbacks are its own; a
// nested tween's own ease, delay and loops still shape its part. Nested tweens are owned by the
// sequence: they leave the manager, and end when the sequence ends, with its result. A nested
// tween whose target is destroyed dies alone; the sequence plays on.
//
// Composed before its first update; afterwards a change is an InvalidOperationException. A
// nested tween must be new (not begun, not in another sequence), finite and not speed-based.
// Callbacks run when the sequence plays forward past their time (a yoyo loop's way back runs
// none). Where nested tweens overlap on one property, the one placed later wins.
class Sequence final : public Tween {
    struct Key {};

public:
    // Playing from the next tween pass of the current runtime.
    static std::shared_ptr<Sequence> Create();
    explicit Sequence(Key);

    // At the current end.
    Sequence& Append(const std::shared_ptr<Tween>& tween);
    // At the start of the tween or callback placed last.
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& Insert(float at, const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything placed so far later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

protected:
    void Apply(float eased, int loop) override;
    void Rewind() override;
    void Ended(TweenEnd result, bool notify) override;

private:
    struct Entry {
        double at = 0.0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        // The nested tween's delay plus loops.
        double length = 0.0;
        // Its local time last given; negative before the first.
        double shown = -1.0;
    };

    void RequireOpen() const;
    void Place(double at, Entry entry);
    Sequence& Nest(double at, const std::shared_ptr<Tween>& tween);

    std::vector<Entry> entries_;
    double lastStart_ = 0.0;
    // Where the time line was last shown; below zero before the first pass of a loop.
    double position_ = -1.0;
};

} // namespace engine::tween
