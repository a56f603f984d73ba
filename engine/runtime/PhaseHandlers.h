#pragma once

#include "engine/runtime/FramePhase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class PhaseHandlers;

// A registered phase handler. Removes it when destroyed or on Remove(); safe to outlive the
// runtime. Move-only.
class PhaseHandle {
public:
    PhaseHandle() = default;
    PhaseHandle(PhaseHandle&& other) noexcept = default;
    PhaseHandle& operator=(PhaseHandle&& other) noexcept;
    PhaseHandle(const PhaseHandle&) = delete;
    PhaseHandle& operator=(const PhaseHandle&) = delete;
    ~PhaseHandle() { Remove(); }

    void Remove();
    bool IsActive() const;

private:
    friend class PhaseHandlers;
    struct Entry;
    PhaseHandle(std::weak_ptr<PhaseHandlers> owner, std::shared_ptr<Entry> entry)
        : owner_(std::move(owner)), entry_(std::move(entry)) {}

    std::weak_ptr<PhaseHandlers> owner_;
    std::shared_ptr<Entry> entry_;
};

// The handlers of each phase, run by order and then by registration. A handler added during a
// phase first runs at that phase's next run; one removed before its turn is not called. A
// throwing handler is logged and the others still run. Main thread only.
class PhaseHandlers : public std::enable_shared_from_this<PhaseHandlers> {
public:
    PhaseHandle Add(FramePhase phase, std::function<void()> handler, int order);
    void Run(FramePhase phase);
    std::size_t Count(FramePhase phase) const;
    void Clear();

private:
    friend class PhaseHandle;
    using List = std::vector<std::shared_ptr<PhaseHandle::Entry>>;
    void Remove(const std::shared_ptr<PhaseHandle::Entry>& entry);

    // Copy-on-write: a running phase keeps the list it started with.
    std::array<std::shared_ptr<const List>, kFramePhaseCount> lists_;
    std::uint64_t nextSeq_ = 0;
};

struct PhaseHandle::Entry {
    FramePhase phase;
    int order;
    std::uint64_t seq;
    std::function<void()> handler;
    bool active = true;
};

} // namespace engine
