#pragma once

#include <string>
#include <utility>

namespace game_template {

// A tutorial ended, for the analytics handler.
struct TutorialCompletionSignal {
    TutorialCompletionSignal() = default;
    TutorialCompletionSignal(bool success, std::string tutorialId) : Success(success), TutorialId(std::move(tutorialId)) {}
    bool Success = false;
    std::string TutorialId;
};

} // namespace game_template
