/*
 * Plays tweens and callbacks from one time line that is itself a tween. The building methods all
 * end in a sorted list of entries and a growing duration_, and refuse changes once the sequence
 * has begun. While playing, Apply turns eased progress into a position, runs the callbacks just
 * passed and sends each nested tween to its local time with Goto. Rewind prepares the next loop,
 * and Ended passes the sequence's end on to the nested tweens.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace engine::tween {

namespace {
double CheckedTime(float seconds, const char* name) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        throw ArgumentOutOfRangeException(name, std::to_string(seconds));
    }
    return seconds;
}
} // namespace

std::shared_ptr<Sequence> Sequence::Create() {
    auto sequence = std::make_shared<Sequence>(Key{});
    Register(sequence);
    return sequence;
}

Sequence::Sequence(Key) : Tween(0.0f) { ease_ = Ease::Linear; }

void Sequence::RequireOpen() const {
    if (HasBegun()) {
        throw InvalidOperationException("A sequence cannot be changed once it has started.");
    }
}

// Only ever lengthens the sequence: a one-second tween placed at 0.5 in a three-second sequence
// leaves the duration at 3. A callback has length 0, so one placed past the end moves the end to
// its own time.
void Sequence::Place(double at, Entry entry) {
    entry.at = at;
    // Sorted by time; among equal times in the order placed.
    auto position = std::upper_bound(entries_.begin(), entries_.end(), at,
                                     [](double time, const Entry& other) { return time < other.at; });
    const double end = at + entry.length;
    entries_.insert(position, std::move(entry));
    lastStart_ = at;
    duration_ = std::max(duration_, end);
}

Sequence& Sequence::Nest(double at, const std::shared_ptr<Tween>& tween) {
    RequireOpen();
    if (!tween) throw ArgumentNullException("tween");
    if (tween.get() == this) throw ArgumentException("A sequence cannot contain itself.", "tween");
    if (tween->nested_ || tween->begun_ || tween->ended_) {
        throw InvalidOperationException("Only a new tween can be placed in a sequence.");
    }
    // FullLength of an endless tween is infinite, which would leave no usable end for the
    // sequence.
    if (tween->loops_ < 0) throw ArgumentException("An endless tween cannot be placed in a sequence.", "tween");
    // Such a tween learns its duration only when it begins, but its length is needed now.
    if (tween->speedBased_) throw ArgumentException("A speed-based tween cannot be placed in a sequence.", "tween");
    // From here on Advance, Restart and Complete ignore the tween, so the sequence alone moves its
    // clock.
    tween->nested_ = true;
    Entry entry;
    entry.tween = tween;
    // The length is taken once. Delay and loops must be set before placing, as later changes do
    // not move or resize this entry.
    entry.length = tween->FullLength();
    Place(at, std::move(entry));
    return *this;
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) { return Nest(duration_, tween); }

// After appending A (2 s) and B (1 s), a joined tween starts at 2, together with B. An interval
// appended in between does not change that start.
Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) { return Nest(lastStart_, tween); }

Sequence& Sequence::Insert(float at, const std::shared_ptr<Tween>& tween) { return Nest(CheckedTime(at, "at"), tween); }

Sequence& Sequence::AppendInterval(float seconds) {
    RequireOpen();
    duration_ += CheckedTime(seconds, "seconds");
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    RequireOpen();
    const double shift = CheckedTime(seconds, "seconds");
    // The same shift for every entry keeps the list sorted.
    for (auto& entry : entries_) entry.at += shift;
    lastStart_ += shift;
    duration_ += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    RequireOpen();
    if (!callback) throw ArgumentNullException("callback");
    Entry entry;
    entry.callback = std::move(callback);
    Place(duration_, std::move(entry));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    RequireOpen();
    if (!callback) throw ArgumentNullException("callback");
    Entry entry;
    entry.callback = std::move(callback);
    Place(CheckedTime(at, "at"), std::move(entry));
    return *this;
}

void Sequence::Apply(float eased, int /*loop*/) {
    const double length = duration_;
    // Clamped because an ease may overshoot, and the time line has nothing outside its ends. With
    // a length of 4, eased 0.5 is position 2.
    const double position = std::clamp(static_cast<double>(eased), 0.0, 1.0) * length;
    const double previous = position_;
    position_ = position;

    // Each nested tween is told its local time when it changed; moving forward the earlier ones
    // go first, moving back the later ones, so the one nearest the position has the last word.
    auto show = [&](Entry& entry) {
        if (entry.callback) {
            // The window excludes the previous position and includes the new one, so a time landed
            // on exactly fires once: a callback at 1 runs on the step 0.9 to 1, not on 1 to 1.1.
            if (position >= previous && previous < entry.at && entry.at <= position) entry.callback();
            return;
        }
        Tween& tween = *entry.tween;
        if (tween.ended_) return;
        // A tween begins only when its start is reached, so it reads its start value after earlier
        // entries have written theirs.
        if (!tween.begun_ && position < entry.at) return;
        // Outside the entry's span this gives its start or its end, so a long step still lands on
        // the final value. Position 2 in an entry at 1.5 is local time 0.5.
        const double local = std::clamp(position - entry.at, 0.0, entry.length);
        // A tween resting at either end is left alone; otherwise it would keep writing over others
        // on the same property.
        if (local == entry.shown) return;
        entry.shown = local;
        tween.Goto(local);
    };
    if (position >= previous) {
        // IsActive is asked before each entry because a callback may kill the sequence midway.
        for (std::size_t i = 0; i < entries_.size() && IsActive(); ++i) show(entries_[i]);
    } else {
        for (std::size_t i = entries_.size(); i-- > 0 && IsActive();) show(entries_[i]);
    }
}

// Goes from last to first, so where entries share a property the earliest start value is written
// last and stays. Tweens keep their begun state and therefore their original start values.
void Sequence::Rewind() {
    for (std::size_t i = entries_.size(); i-- > 0 && IsActive();) {
        Entry& entry = entries_[i];
        if (entry.callback || entry.tween->ended_ || !entry.tween->begun_ || entry.shown == 0.0) continue;
        entry.shown = 0.0;
        entry.tween->Goto(0.0);
    }
    // Below zero, so that a callback at time 0 counts as passed again in the next loop.
    position_ = -1.0;
}

void Sequence::Ended(TweenEnd result, bool notify) {
    // Every nested tween ends, even when one's OnKill throws; the first failure is passed on.
    std::exception_ptr failure;
    for (auto& entry : entries_) {
        if (!entry.tween) continue;
        try {
            entry.tween->End(result, notify);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

} // namespace engine::tween
