#pragma once

#include "engine/runtime/WorkItem.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// The points of a frame where queued work and suspended tasks resume, named after the phases.
enum class LoopTiming { Input, FixedUpdate, Update, LateUpdate, EndOfFrame };
inline constexpr std::size_t kLoopTimingCount = 5;
std::string_view ToString(LoopTiming timing);

// The time base of a timed wait: scaled game time (freezes at time scale 0), unscaled game time
// (clamped per frame like the frame delta), or the clock's real time.
enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

class Scheduler;

namespace detail {
// A wait that can end two ways: normally (due, or its predicate held) or by cancellation.
// Whichever claims it first owns its work item; the other finds it done and skips it.
struct WaitNode {
    std::atomic<bool> done{false};
    WorkItem item;
    LoopTiming timing = LoopTiming::Update;
    // Where a cancellation or a failing predicate is reported; null for callback waits, which are
    // simply dropped when cancelled.
    std::exception_ptr* outcome = nullptr;
    std::function<bool()> predicate;
    Scheduler* scheduler = nullptr;
    // Main thread only: the heap that holds the node, whether it is still there, and whether
    // its tombstone has been counted.
    int heap = -1;
    bool queued = false;
    bool counted = false;

    bool TryClaim() noexcept { return !done.exchange(true, std::memory_order_acq_rel); }
};
} // namespace detail

// Cancels a scheduled wait. Weak: it never keeps the wait alive.
class WaitTicket {
public:
    WaitTicket() = default;
    explicit WaitTicket(std::weak_ptr<detail::WaitNode> node) : node_(std::move(node)) {}

    // Ends the wait unless it has already ended; its work will not run normally. A wait with an
    // outcome resumes with OperationCanceledException at the next point of its timing; a callback
    // wait is dropped. Any thread.
    bool TryCancel() const;
    bool IsPending() const;

private:
    std::weak_ptr<detail::WaitNode> node_;
};

// The main thread's queues: work per loop timing, a thread-safe post queue, timed waits in
// min-heaps (one per time base, plus one keyed by frame number) and predicate waits.
//
// A frame first moves every due wait to its timing's queue (CollectDue), then runs each timing's
// queue at that timing's point (RunPoint). Work queued at a point runs at the next point of that
// timing, never in the same batch. A cancelled wait stays in its heap as a tombstone that is
// skipped when it comes to the top; when tombstones outnumber live waits the heap is rebuilt, so
// both popping and cancelling cost O(log n) amortised.
class Scheduler {
public:
    // onRemotePost is called (on the posting thread) after work is posted from another thread.
    explicit Scheduler(std::thread::id mainThread, std::function<void()> onRemotePost = {});
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Any thread: runs the item on the main thread at the next point of the timing.
    void Post(LoopTiming timing, WorkItem item);

    // Main thread only. Runs the item at the timing's point of the first frame whose time on the
    // base has reached dueNanoseconds (times since the runtime started).
    WaitTicket ScheduleAt(DelayType base, std::int64_t dueNanoseconds, LoopTiming timing, WorkItem item,
                          std::exception_ptr* outcome = nullptr);
    // Main thread only. Post with a ticket: runs at the next point of the timing unless cancelled.
    WaitTicket PostWait(LoopTiming timing, WorkItem item, std::exception_ptr* outcome = nullptr);
    // Main thread only. Runs the item at the timing's point of the given frame (or a later one).
    WaitTicket ScheduleAtFrame(std::int64_t frame, LoopTiming timing, WorkItem item,
                               std::exception_ptr* outcome = nullptr);
    // Main thread only. Evaluates the predicate at every point of the timing; runs the item once
    // it holds. A throwing predicate ends the wait with its exception in outcome.
    WaitTicket ScheduleWhen(std::function<bool()> predicate, LoopTiming timing, WorkItem item,
                            std::exception_ptr* outcome = nullptr);

    // The runtime's side, main thread only.
    void CollectDue(std::int64_t frame, std::int64_t scaledNanoseconds, std::int64_t unscaledNanoseconds,
                    std::int64_t realNanoseconds);
    void RunPoint(LoopTiming timing);
    // Destroys everything still pending (suspended frames are destroyed, not resumed).
    void Clear();

    bool HasRemotePosts() const { return hasRemote_.load(std::memory_order_acquire); }
    // Timed, frame and predicate waits not yet ended (cancelled ones excluded).
    std::size_t PendingWaitCount() const;
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    friend class WaitTicket;

    struct ReadyEntry {
        WorkItem item;
        std::shared_ptr<detail::WaitNode> node;
        bool cancelled = false;
    };

    struct HeapEntry {
        std::int64_t key;
        std::uint64_t seq;
        std::shared_ptr<detail::WaitNode> node;
    };

    class WaitHeap {
    public:
        void Push(HeapEntry entry);
        // Pops every entry with key <= now, live ones handed to sink in (key, seq) order.
        template <class Sink>
        void PopDue(std::int64_t now, Sink&& sink);
        void NoteTombstone(detail::WaitNode& node);
        std::size_t LiveCount() const { return entries_.size() - tombstones_; }
        std::vector<HeapEntry> TakeAll();

    private:
        void Compact();
        std::vector<HeapEntry> entries_;
        std::size_t tombstones_ = 0;
    };

    static constexpr int kFrameHeap = 3;

    std::shared_ptr<detail::WaitNode> MakeNode(LoopTiming timing, WorkItem item, std::exception_ptr* outcome);
    WaitTicket PushHeap(int heap, std::int64_t key, std::shared_ptr<detail::WaitNode> node);
    void PostCancelled(std::shared_ptr<detail::WaitNode> node);
    void DrainRemote(LoopTiming timing);
    void RunEntry(ReadyEntry& entry);
    void ScanPredicates(LoopTiming timing);
    void RequireMainThread() const;

    std::thread::id mainThread_;
    std::function<void()> onRemotePost_;
    std::uint64_t nextSeq_ = 0;

    std::array<std::vector<ReadyEntry>, kLoopTimingCount> ready_;
    std::array<std::vector<ReadyEntry>, kLoopTimingCount> batch_;
    std::array<WaitHeap, 4> heaps_;
    std::array<std::vector<std::shared_ptr<detail::WaitNode>>, kLoopTimingCount> predicates_;

    mutable std::mutex remoteMutex_;
    std::array<std::vector<ReadyEntry>, kLoopTimingCount> remote_;
    std::atomic<bool> hasRemote_{false};
};

} // namespace engine
