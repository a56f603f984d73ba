/*
 * Waits for all or the first of a vector of void tasks, which the coroutine frame owns meanwhile.
 */
#include "engine/tasks/TaskCombinators.h"

namespace engine::detail {

Task<void> WhenAllVoidVector(std::vector<Task<void>> tasks) {
    // Non-owning pointers, valid because the tasks parameter lives in this frame.
    std::vector<TaskStateBase*> states;
    for (const auto& task : tasks) states.push_back(StateOf(task));
    for (TaskStateBase* state : states) {
        co_await CompletionAwaiter{state};
    }
    ThrowFailures(states);
}

Task<std::size_t> WhenAnyVoidVector(std::vector<Task<void>> tasks) {
    const std::size_t index = co_await FirstToFinish(tasks);
    // Gives no value; called so the winner's failure reaches the awaiter.
    tasks[index].GetResult();
    co_return index;
}

} // namespace engine::detail
