#pragma once

#include <type_traits>

namespace meta {

// A quest's progress flags, stored as their integer. Flags are only ever added; a reset starts
// the quest over.
enum class QuestStatus : int {
    None = 0,
    Started = 1,
    Shown = 2,
    NotCompleted = 3, // Started | Shown
    Completed = 4,
    NotCollected = 7, // Started | Shown | Completed
    Collected = 8,
    All = 15,
};

constexpr QuestStatus operator|(QuestStatus a, QuestStatus b) {
    return static_cast<QuestStatus>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr QuestStatus operator&(QuestStatus a, QuestStatus b) {
    return static_cast<QuestStatus>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr QuestStatus& operator|=(QuestStatus& a, QuestStatus b) { return a = a | b; }

// True when every flag of `flags` is set in `status`.
constexpr bool HasFlag(QuestStatus status, QuestStatus flags) { return (status & flags) == flags; }

} // namespace meta
