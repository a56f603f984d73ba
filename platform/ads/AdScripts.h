#pragma once

#include "platform/sdk/ScriptedAnswer.h"
#include "platform/sdk/SdkDispatcher.h"

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace platform {

// The ad formats both ad SDK stand-ins serve.
enum class AdFamily { Banner, MRec, Interstitial, Rewarded, AppOpen };
inline constexpr std::size_t kAdFamilyCount = 5;

// How a shown full-screen ad plays out, on real time (an ad runs on while the game's time scale is
// 0): displayed (with its paid impression) after displayedAfter seconds, clicked when it clicks,
// the reward when it rewards (rewarded ads), closed closedAfter seconds after it was displayed.
// An ad that does not display fails to show with displayError instead.
struct AdShowScript {
    bool displays = true;
    std::string displayError = "Ad failed to display";
    float displayedAfter = 0.0f;
    bool clicks = false;
    bool rewards = true;
    float closedAfter = 5.0f;
    // US dollars the impression pays.
    double revenue = 0.002;
};

// What a stand-in does at each step of a show; empty steps are skipped.
struct AdShowSteps {
    std::function<void()> displayed;
    std::function<void(const std::string& error)> failed;
    std::function<void()> paid;
    std::function<void()> clicked;
    std::function<void()> rewarded;
    std::function<void()> closed;
};

// Plays a show through the dispatcher: failed, or displayed + paid, clicked, rewarded, closed.
void RunAdShow(SdkDispatcher& dispatcher, const AdShowScript& script, bool rewardedFormat, AdShowSteps steps);

// The test controls an ad stand-in keeps per format: how loads answer (default: loaded at the next
// frame) and how shows play out (a queue, then the default).
class AdFamilyScripts {
public:
    AnswerScript& Loads(AdFamily family) { return loads_[Index(family)]; }

    void PushShow(AdFamily family, AdShowScript script) { shows_[Index(family)].push_back(std::move(script)); }
    void SetDefaultShow(AdFamily family, AdShowScript script) { defaultShows_[Index(family)] = std::move(script); }
    AdShowScript NextShow(AdFamily family) {
        auto& queue = shows_[Index(family)];
        if (queue.empty()) return defaultShows_[Index(family)];
        auto script = std::move(queue.front());
        queue.pop_front();
        return script;
    }

private:
    static std::size_t Index(AdFamily family) { return static_cast<std::size_t>(family); }

    std::array<AnswerScript, kAdFamilyCount> loads_;
    std::array<std::deque<AdShowScript>, kAdFamilyCount> shows_;
    std::array<AdShowScript, kAdFamilyCount> defaultShows_;
};

} // namespace platform
