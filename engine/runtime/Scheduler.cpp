/*
 * Holds waits in heaps and predicate lists until they are ready, then runs them on the main thread
 * in per-timing batches. A wait is a shared node whose done flag can be claimed once, either by
 * the run or by a cancel, and the winner decides what happens to the work. CollectDue must come
 * before the frame's RunPoint calls, which take in remote posts, run the batch and then test
 * predicates. Other threads go through mutex-guarded remote queues, so the ready queues, heaps and
 * predicate lists need no lock.
 */
#include "engine/runtime/Scheduler.h"

#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace {
std::size_t Index(LoopTiming timing) { return static_cast<std::size_t>(timing); }

// Min-heap order on (key, seq): earlier due first, and waits due together in the order made.
struct Later {
    // The standard heap algorithms put the largest element in front, so the comparison is reversed
    // to bring the earliest there. Entries (10, 4), (10, 2) and (7, 9) come out as (7, 9), (10,
    // 2), (10, 4).
    template <class Entry>
    bool operator()(const Entry& a, const Entry& b) const {
        return a.key != b.key ? a.key > b.key : a.seq > b.seq;
    }
};

// Contains an exception to the item that threw it, so the rest of the batch still runs.
template <class F>
void RunLogged(F&& f) {
    try {
        f();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}
} // namespace

std::string_view ToString(LoopTiming timing) {
    switch (timing) {
    case LoopTiming::Input: return "Input";
    case LoopTiming::FixedUpdate: return "FixedUpdate";
    case LoopTiming::Update: return "Update";
    case LoopTiming::LateUpdate: return "LateUpdate";
    case LoopTiming::EndOfFrame: return "EndOfFrame";
    }
    return "Unknown";
}

bool WaitTicket::TryCancel() const {
    auto node = node_.lock();
    if (!node || !node->TryClaim()) {
        return false;
    }
    // Winning the claim gives this thread the sole right to write the outcome. It is written
    // before the node is posted, so the resumed task finds it there.
    if (node->outcome) {
        *node->outcome = std::make_exception_ptr(OperationCanceledException());
    }
    node->scheduler->PostCancelled(std::move(node));
    return true;
}

// Turns false as soon as the wait is claimed, which for a cancelled task is before it has resumed.
bool WaitTicket::IsPending() const {
    auto node = node_.lock();
    return node && !node->done.load(std::memory_order_acquire);
}

void Scheduler::WaitHeap::Push(HeapEntry entry) {
    entries_.push_back(std::move(entry));
    std::push_heap(entries_.begin(), entries_.end(), Later{});
}

template <class Sink>
void Scheduler::WaitHeap::PopDue(std::int64_t now, Sink&& sink) {
    while (!entries_.empty() && entries_.front().key <= now) {
        std::pop_heap(entries_.begin(), entries_.end(), Later{});
        HeapEntry entry = std::move(entries_.back());
        entries_.pop_back();
        // Cleared before the done check, so a cancel notice that arrives later does not count a
        // tombstone for an entry that has already left the heap.
        entry.node->queued = false;
        if (entry.node->done.load(std::memory_order_acquire)) {
            // A wait can be done while its cancel notice is still queued. It was then never added
            // to tombstones_, and subtracting it would make the count wrong.
            if (entry.node->counted) {
                --tombstones_;
            }
            continue;
        }
        // The node is handed on unclaimed, so it can still be cancelled until RunEntry reaches it.
        sink(std::move(entry));
    }
}

void Scheduler::WaitHeap::NoteTombstone(detail::WaitNode& node) {
    node.counted = true;
    ++tombstones_;
    // The floor of 64 spares small heaps frequent rebuilds. With 64 tombstones, 127 entries
    // trigger one (128 > 127) but 128 entries do not.
    if (tombstones_ >= 64 && tombstones_ * 2 > entries_.size()) {
        Compact();
    }
}

void Scheduler::WaitHeap::Compact() {
    std::erase_if(entries_, [](const HeapEntry& e) {
        if (e.node->done.load(std::memory_order_acquire)) {
            // Tells RunEntry not to count this node when its cancel notice is handled later.
            e.node->queued = false;
            return true;
        }
        return false;
    });
    // A wait cancelled from another thread whose notice has not arrived yet is dropped here too;
    // only counted tombstones were in the count.
    tombstones_ = 0;
    // Erasing closes the gaps but breaks the heap layout, which the next push or pop relies on.
    std::make_heap(entries_.begin(), entries_.end(), Later{});
}

std::vector<Scheduler::HeapEntry> Scheduler::WaitHeap::TakeAll() {
    tombstones_ = 0;
    return std::exchange(entries_, {});
}

Scheduler::Scheduler(std::thread::id mainThread, std::function<void()> onRemotePost)
    : mainThread_(mainThread), onRemotePost_(std::move(onRemotePost)) {}

Scheduler::~Scheduler() { Clear(); }

void Scheduler::RequireMainThread() const {
    if (!IsMainThread()) {
        throw InvalidOperationException("Waits are scheduled on the main thread.");
    }
}

void Scheduler::Post(LoopTiming timing, WorkItem item) {
    // The main thread owns ready_ and can append without the lock. The entry has no node, so it
    // cannot be cancelled.
    if (IsMainThread()) {
        ready_[Index(timing)].push_back(ReadyEntry{std::move(item), nullptr, false});
        return;
    }
    {
        std::lock_guard lock(remoteMutex_);
        remote_[Index(timing)].push_back(ReadyEntry{std::move(item), nullptr, false});
        // Set under the same lock as the push, so DrainRemote cannot recompute the flag between
        // the two and lose this post.
        hasRemote_.store(true, std::memory_order_release);
    }
    // Called after the lock is released, so the callback can take its own locks without nesting
    // them inside this one.
    if (onRemotePost_) {
        onRemotePost_();
    }
}

std::shared_ptr<detail::WaitNode> Scheduler::MakeNode(LoopTiming timing, WorkItem item,
                                                      std::exception_ptr* outcome) {
    auto node = std::make_shared<detail::WaitNode>();
    node->item = std::move(item);
    node->timing = timing;
    node->outcome = outcome;
    node->scheduler = this;
    return node;
}

WaitTicket Scheduler::PushHeap(int heap, std::int64_t key, std::shared_ptr<detail::WaitNode> node) {
    node->heap = heap;
    node->queued = true;
    WaitTicket ticket(node);
    heaps_[static_cast<std::size_t>(heap)].Push(HeapEntry{key, nextSeq_++, std::move(node)});
    return ticket;
}

WaitTicket Scheduler::ScheduleAt(DelayType base, std::int64_t dueNanoseconds, LoopTiming timing,
                                 WorkItem item, std::exception_ptr* outcome) {
    RequireMainThread();
    // The DelayType value doubles as the heap index, so the enum's order must match the array in
    // CollectDue. A due time already past is picked up by the next CollectDue.
    return PushHeap(static_cast<int>(base), dueNanoseconds, MakeNode(timing, std::move(item), outcome));
}

WaitTicket Scheduler::PostWait(LoopTiming timing, WorkItem item, std::exception_ptr* outcome) {
    RequireMainThread();
    auto node = MakeNode(timing, std::move(item), outcome);
    WaitTicket ticket(node);
    // The node belongs to no heap. After a cancel the queue holds it twice: the cancelled entry
    // delivers the result, and this one fails its claim and does nothing.
    ready_[Index(timing)].push_back(ReadyEntry{{}, std::move(node), false});
    return ticket;
}

WaitTicket Scheduler::ScheduleAtFrame(std::int64_t frame, LoopTiming timing, WorkItem item,
                                      std::exception_ptr* outcome) {
    RequireMainThread();
    return PushHeap(kFrameHeap, frame, MakeNode(timing, std::move(item), outcome));
}

WaitTicket Scheduler::ScheduleWhen(std::function<bool()> predicate, LoopTiming timing, WorkItem item,
                                   std::exception_ptr* outcome) {
    RequireMainThread();
    auto node = MakeNode(timing, std::move(item), outcome);
    node->predicate = std::move(predicate);
    // The heap index stays at -1, so a cancel counts no tombstone; ScanPredicates drops the node
    // when it finds it done.
    node->queued = true;
    WaitTicket ticket(node);
    predicates_[Index(timing)].push_back(std::move(node));
    return ticket;
}

void Scheduler::PostCancelled(std::shared_ptr<detail::WaitNode> node) {
    // Read first, because the node is moved into the entry below.
    const auto timing = Index(node->timing);
    if (IsMainThread()) {
        ready_[timing].push_back(ReadyEntry{{}, std::move(node), true});
        return;
    }
    {
        std::lock_guard lock(remoteMutex_);
        remote_[timing].push_back(ReadyEntry{{}, std::move(node), true});
        hasRemote_.store(true, std::memory_order_release);
    }
    if (onRemotePost_) {
        onRemotePost_();
    }
}

void Scheduler::CollectDue(std::int64_t frame, std::int64_t scaledNanoseconds,
                           std::int64_t unscaledNanoseconds, std::int64_t realNanoseconds) {
    // Indexed by heap: the three time bases in DelayType order, then the frame number at
    // kFrameHeap.
    const std::array<std::int64_t, 4> now{scaledNanoseconds, unscaledNanoseconds, realNanoseconds, frame};
    for (std::size_t h = 0; h < heaps_.size(); ++h) {
        heaps_[h].PopDue(now[h], [this](HeapEntry&& entry) {
            const auto timing = Index(entry.node->timing);
            ready_[timing].push_back(ReadyEntry{{}, std::move(entry.node), false});
        });
    }
}

void Scheduler::DrainRemote(LoopTiming timing) {
    // Skips the lock when nothing was posted. A post that just misses this check waits for the
    // next point of its timing.
    if (!HasRemotePosts()) {
        return;
    }
    std::lock_guard lock(remoteMutex_);
    auto& from = remote_[Index(timing)];
    auto& to = ready_[Index(timing)];
    for (auto& entry : from) {
        to.push_back(std::move(entry));
    }
    from.clear();
    // The flag covers all timings, so it must stay set while another timing's queue still has
    // entries.
    const bool any = std::any_of(remote_.begin(), remote_.end(), [](const auto& q) { return !q.empty(); });
    hasRemote_.store(any, std::memory_order_release);
}

void Scheduler::RunEntry(ReadyEntry& entry) {
    if (!entry.node) {
        RunLogged([&] { entry.item.Run(); });
        return;
    }
    auto& node = *entry.node;
    if (entry.cancelled) {
        // The cancelled node may still sit in its heap, and only the main thread may touch the
        // heap's count, so the tombstone is recorded here and not in TryCancel.
        if (node.queued && node.heap >= 0) {
            heaps_[static_cast<std::size_t>(node.heap)].NoteTombstone(node);
        }
        // A wait with an outcome still runs its item, so the suspended task resumes and sees the
        // cancellation. A callback is released without running.
        if (node.outcome) {
            RunLogged([&] { node.item.Run(); });
        } else {
            node.item = {};
        }
        return;
    }
    // Claiming at the last moment lets a cancel made by an earlier item in the same batch still
    // win.
    if (node.TryClaim()) {
        RunLogged([&] { node.item.Run(); });
    }
}

void Scheduler::ScanPredicates(LoopTiming timing) {
    auto& list = predicates_[Index(timing)];
    if (list.empty()) {
        return;
    }
    // Predicates and items may call ScheduleWhen, which appends to the member list. Detaching it
    // first keeps this loop's iterators valid.
    auto current = std::exchange(list, {});
    std::vector<std::shared_ptr<detail::WaitNode>> kept;
    kept.reserve(current.size());
    for (auto& node : current) {
        if (node->done.load(std::memory_order_acquire)) {
            node->queued = false;
            continue;
        }
        bool holds = false;
        std::exception_ptr failure;
        try {
            holds = node->predicate();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!holds && !failure) {
            kept.push_back(std::move(node));
            continue;
        }
        node->queued = false;
        // The predicate itself or another thread may have cancelled the wait during the
        // evaluation; the cancelled entry then finishes it.
        if (!node->TryClaim()) {
            continue;
        }
        // With an outcome, the exception is stored and the item runs so the task can receive it.
        // Without one, it is logged and the item is dropped.
        if (failure) {
            if (!node->outcome) {
                Log::Exception(failure);
                continue;
            }
            *node->outcome = failure;
        }
        RunLogged([&] { node->item.Run(); });
    }
    // Waits added while scanning come after the older ones.
    for (auto& node : list) {
        kept.push_back(std::move(node));
    }
    list = std::move(kept);
}

void Scheduler::RunPoint(LoopTiming timing) {
    const auto t = Index(timing);
    DrainRemote(timing);
    auto& batch = batch_[t];
    // Swapping leaves an empty queue for work posted by this batch, which therefore waits for the
    // next point, and lets both vectors keep their capacity.
    std::swap(batch, ready_[t]);
    for (auto& entry : batch) {
        RunEntry(entry);
    }
    batch.clear();
    // Runs after the batch, so predicates see its effects, and a predicate wait added by the batch
    // is first tested at this same point.
    ScanPredicates(timing);
}

std::size_t Scheduler::PendingWaitCount() const {
    std::size_t count = 0;
    for (const auto& heap : heaps_) {
        count += heap.LiveCount();
    }
    for (const auto& list : predicates_) {
        for (const auto& node : list) {
            count += node->done.load(std::memory_order_acquire) ? 0 : 1;
        }
    }
    return count;
}

void Scheduler::Clear() {
    // Destroying a frame runs its locals' destructors, which may cancel or post more work: go
    // round until nothing is left.
    for (int round = 0; round < 64; ++round) {
        // Everything is moved into locals before anything is destroyed, so destructors that post
        // or cancel do not alter a container being walked.
        std::vector<ReadyEntry> entries;
        std::vector<std::shared_ptr<detail::WaitNode>> nodes;
        for (std::size_t t = 0; t < kLoopTimingCount; ++t) {
            for (auto& e : ready_[t]) entries.push_back(std::move(e));
            for (auto& e : batch_[t]) entries.push_back(std::move(e));
            ready_[t].clear();
            batch_[t].clear();
            for (auto& n : predicates_[t]) nodes.push_back(std::move(n));
            predicates_[t].clear();
        }
        {
            std::lock_guard lock(remoteMutex_);
            for (auto& q : remote_) {
                for (auto& e : q) entries.push_back(std::move(e));
                q.clear();
            }
            hasRemote_.store(false, std::memory_order_release);
        }
        for (auto& heap : heaps_) {
            for (auto& e : heap.TakeAll()) nodes.push_back(std::move(e.node));
        }
        for (auto& e : entries) {
            // Uncancelled waits must still be claimed, so they join nodes. Cancelled entries keep
            // their node, already claimed by the cancel, and are released in the later loop.
            if (e.node && !e.cancelled) nodes.push_back(std::move(e.node));
        }
        if (entries.empty() && nodes.empty()) {
            return;
        }
        // A node is destroyed here only if this thread claims it; one claimed by a cancel on
        // another thread arrives as a cancelled entry, possibly in the next round.
        for (auto& node : nodes) {
            if (node->TryClaim()) {
                node->item = {};
            }
        }
        for (auto& e : entries) {
            if (e.node) e.node->item = {};
        }
        nodes.clear();
        entries.clear();
    }
    Log::Error("Scheduler: work kept being queued while the runtime was shutting down.");
}

} // namespace engine
