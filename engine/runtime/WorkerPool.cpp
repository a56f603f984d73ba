/*
 * Runs posted items on threads that take them from one shared queue in posting order. The mutex
 * guards the queue, the thread list, the outstanding count and the stop flag; work items and the
 * done callback run without it, so they may call back into the pool. A post starts the threads if
 * there are none, queues the item and wakes one worker. Shutdown sets the flag, joins the workers
 * and then discards what is still queued.
 */
#include "engine/runtime/WorkerPool.h"

#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace {
std::size_t DefaultThreadCount() { return std::max(1u, std::thread::hardware_concurrency()); }
} // namespace

WorkerPool::WorkerPool(std::size_t threadCount, std::function<void()> onItemDone)
    : threadCount_(threadCount == 0 ? DefaultThreadCount() : threadCount),
      onItemDone_(std::move(onItemDone)) {}

WorkerPool::~WorkerPool() { Shutdown(); }

void WorkerPool::Post(std::function<void()> work) {
    WorkItem item(std::move(work));
    if (!TryPost(item)) {
        throw ObjectDisposedException("The worker pool has been shut down.");
    }
}

bool WorkerPool::TryPost(WorkItem& item) {
    {
        std::lock_guard lock(mutex_);
        // Checked before the thread list, which Shutdown empties: in the other order a late post
        // would start new threads. On false the item has not been moved from, so the caller still
        // owns it.
        if (stopping_) {
            return false;
        }
        // Under the lock, so two simultaneous first posts cannot both start the threads.
        if (threads_.empty()) {
            StartLocked();
        }
        queue_.push_back(std::move(item));
        ++outstanding_;
    }
    wake_.notify_one();
    return true;
}

void WorkerPool::SetThreadCount(std::size_t threadCount) {
    std::lock_guard lock(mutex_);
    if (!threads_.empty()) {
        throw InvalidOperationException("The worker pool has already started.");
    }
    threadCount_ = threadCount == 0 ? DefaultThreadCount() : threadCount;
}

std::size_t WorkerPool::ThreadCount() const {
    std::lock_guard lock(mutex_);
    return threadCount_;
}

std::size_t WorkerPool::OutstandingCount() const {
    std::lock_guard lock(mutex_);
    return outstanding_;
}

bool WorkerPool::IsWorkerThread() const {
    std::lock_guard lock(mutex_);
    // Searches the separate id list because Shutdown moves the threads out while workers may still
    // be finishing items; their ids stay here.
    return std::find(threadIds_.begin(), threadIds_.end(), std::this_thread::get_id()) != threadIds_.end();
}

// The caller must hold the mutex. New workers wait for it before they look at the queue.
void WorkerPool::StartLocked() {
    threads_.reserve(threadCount_);
    for (std::size_t i = 0; i < threadCount_; ++i) {
        threads_.emplace_back([this] { WorkerLoop(); });
        threadIds_.push_back(threads_.back().get_id());
    }
}

void WorkerPool::WorkerLoop() {
    for (;;) {
        WorkItem item;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tested before the queue, so items still waiting at shutdown are left for Shutdown to
            // drop.
            if (stopping_) {
                return;
            }
            item = std::move(queue_.front());
            queue_.pop_front();
        }
        // An exception leaving a thread's function would terminate the process.
        try {
            item.Run();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        {
            // Lowered before the callback, so the callback no longer finds this item in
            // OutstandingCount().
            std::lock_guard lock(mutex_);
            --outstanding_;
        }
        if (onItemDone_) {
            onItemDone_();
        }
    }
}

// Joins without holding the mutex, since workers need it to leave their loop and would otherwise
// deadlock with this thread. Call it from outside the pool, as a worker cannot join itself. A
// later call finds no threads and an empty queue.
void WorkerPool::Shutdown() {
    std::vector<std::thread> threads;
    std::deque<WorkItem> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        threads = std::move(threads_);
        threads_.clear();
    }
    wake_.notify_all();
    for (auto& thread : threads) {
        thread.join();
    }
    {
        std::lock_guard lock(mutex_);
        dropped = std::move(queue_);
        queue_.clear();
        outstanding_ = 0;
    }
    // Destroyed here, on the shutting-down thread, once no worker can touch them.
    dropped.clear();
}

} // namespace engine
