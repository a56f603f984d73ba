/*
 * Keeps an ordered list of handlers for each frame phase and runs them, logging what they throw.
 * Lists are replaced by changed copies rather than edited, so a handler may add or remove handlers
 * while its phase runs. The active flag shared with each handle covers the gap: a handler removed
 * during a run is skipped even though the running list still holds it.
 */
#include "engine/runtime/PhaseHandlers.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

std::string_view ToString(FramePhase phase) {
    switch (phase) {
    case FramePhase::Input: return "Input";
    case FramePhase::FixedUpdate: return "FixedUpdate";
    case FramePhase::Update: return "Update";
    case FramePhase::LateUpdate: return "LateUpdate";
    case FramePhase::EndOfFrame: return "EndOfFrame";
    }
    return "Unknown";
}

PhaseHandle& PhaseHandle::operator=(PhaseHandle&& other) noexcept {
    if (this != &other) {
        // Ends this handle's own registration before taking over the other's, which would
        // otherwise stay with no handle to remove it.
        Remove();
        owner_ = std::move(other.owner_);
        entry_ = std::move(other.entry_);
    }
    return *this;
}

void PhaseHandle::Remove() {
    if (!entry_) {
        return;
    }
    // Emptying entry_ first makes a second Remove do nothing. The flag is cleared even if the
    // owner is gone.
    auto entry = std::move(entry_);
    entry->active = false;
    if (auto owner = owner_.lock()) {
        owner->Remove(entry);
    }
    owner_.reset();
}

bool PhaseHandle::IsActive() const { return entry_ && entry_->active && !owner_.expired(); }

PhaseHandle PhaseHandlers::Add(FramePhase phase, std::function<void()> handler, int order) {
    auto entry = std::make_shared<PhaseHandle::Entry>(
        PhaseHandle::Entry{phase, order, nextSeq_++, std::move(handler), true});
    auto& slot = lists_[static_cast<std::size_t>(phase)];
    auto list = slot ? std::make_shared<List>(*slot) : std::make_shared<List>();
    // Inserts after entries of equal order, so they run as added: with orders 0, 0, 10 a new 0
    // goes to index 2.
    const auto at = std::upper_bound(list->begin(), list->end(), order,
                                     [](int o, const auto& e) { return o < e->order; });
    list->insert(at, entry);
    slot = std::move(list);
    // The weak pointer needs this object to be owned by a shared_ptr; without one the handle would
    // count as inactive.
    return PhaseHandle(weak_from_this(), std::move(entry));
}

void PhaseHandlers::Remove(const std::shared_ptr<PhaseHandle::Entry>& entry) {
    auto& slot = lists_[static_cast<std::size_t>(entry->phase)];
    if (!slot) {
        return;
    }
    auto list = std::make_shared<List>(*slot);
    std::erase(*list, entry);
    slot = std::move(list);
}

void PhaseHandlers::Run(FramePhase phase) {
    // Copying the pointer keeps this list alive while handlers change the slot. One added to this
    // phase during the run waits for the next.
    const auto list = lists_[static_cast<std::size_t>(phase)];
    if (!list) {
        return;
    }
    for (const auto& entry : *list) {
        if (!entry->active) {
            continue;
        }
        try {
            entry->handler();
        } catch (...) {
            // One handler's failure does not stop those after it.
            Log::Exception(std::current_exception());
        }
    }
}

std::size_t PhaseHandlers::Count(FramePhase phase) const {
    const auto& list = lists_[static_cast<std::size_t>(phase)];
    return list ? list->size() : 0;
}

void PhaseHandlers::Clear() {
    for (auto& slot : lists_) {
        if (slot) {
            // Entries are switched off as well as dropped, so a run in progress calls no more of
            // them.
            for (const auto& entry : *slot) entry->active = false;
        }
        slot.reset();
    }
}

} // namespace engine
