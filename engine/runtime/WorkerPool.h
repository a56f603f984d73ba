#pragma once

#include "engine/runtime/WorkItem.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A fixed set of worker threads for the work the game moves off the main thread. Threads start
// with the first posted item, so a runtime that never uses the pool never starts one.
//
// Shutdown (also the destructor) stops taking work, lets the items already running finish, joins
// every thread and then drops the items that had not started: a dropped coroutine is destroyed,
// not resumed. An exception escaping a work item is written to the engine log.
class WorkerPool {
public:
    // threadCount 0: one per hardware thread (at least one).
    explicit WorkerPool(std::size_t threadCount = 0, std::function<void()> onItemDone = {});
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Throws ObjectDisposedException after shutdown.
    void Post(std::function<void()> work);
    // Takes the item unless the pool is shut down; returns whether it did.
    bool TryPost(WorkItem& item);

    // Settable until the first item starts the threads (InvalidOperationException afterwards).
    void SetThreadCount(std::size_t threadCount);
    std::size_t ThreadCount() const;
    // Items posted and not finished yet, running ones included.
    std::size_t OutstandingCount() const;
    bool IsWorkerThread() const;
    void Shutdown();

private:
    void StartLocked();
    void WorkerLoop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<WorkItem> queue_;
    std::vector<std::thread> threads_;
    std::vector<std::thread::id> threadIds_;
    std::size_t threadCount_;
    std::size_t outstanding_ = 0;
    bool stopping_ = false;
    std::function<void()> onItemDone_;
};

} // namespace engine
