/*
 * Gives the mini-game fixtures an audio service that only records and an internet service with
 * fixed answers, so tests need neither sound nor network. PlaySound appends to a list that Count
 * searches by exact name.
 */
#pragma once

// The recorded and fixed services a mini-game's tests build the project with.
#include "foundation/audio/IAudioService.h"
#include "template/connectivity/IInternetService.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace minigames::testing {

// Every sound played, by name.
class Sounds final : public foundation::IAudioService {
public:
    void PlaySound(const std::string& name, bool, float, float, bool) override { played.push_back(name); }
    void StopAllSound() override {}
    void PlayPlayList(const std::string&, bool, float, float, bool) override {}
    void PauseEverything() override {}
    void ResumeEverything() override {}
    // A total since the fixture was built; nothing here resets it, so tests compare counts before
    // and after a step.
    std::size_t Count(const std::string& name) const {
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), name));
    }
    std::vector<std::string> played;
};

class Online final : public game_template::IInternetService {
public:
    bool IsInternetAvailable() const override { return true; }
    bool IsDifferentDay(engine::DateTime, engine::DateTime) const override { return false; }
};

} // namespace minigames::testing
