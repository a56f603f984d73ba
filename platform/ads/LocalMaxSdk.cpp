/*
 * Plays the mediation SDK in memory: requests take scripted answers, and the dispatcher later
 * raises the matching events on the main thread. Banners and MRECs live in views_ by ad unit id,
 * reload in place and pay one impression per loaded ad once visible. Full-screen ads live in
 * fullScreen_ by format and id, and go from loading to loaded to shown, after which they must be
 * loaded again. InitializeSdk has to succeed first, since loads requested before that fail. The
 * showing_ flag is shared by the full-screen formats, so one such ad runs at a time.
 */
#include "platform/ads/LocalMaxSdk.h"

#include "engine/log/Log.h"

#include <cmath>
#include <utility>

namespace platform {

namespace {

// A late answer of 1.5 seconds reports 1500 ms; other timings report 0.
std::int64_t LatencyOf(const ScriptedAnswer& answer) {
    return answer.timing == AnswerTiming::Late ? std::llround(answer.delaySeconds * 1000.0) : 0;
}

} // namespace

LocalMaxSdk::LocalMaxSdk(engine::Runtime& runtime) : dispatcher_(runtime, CallbackThread::Main) {}

std::string LocalMaxSdk::FormatText(AdFamily family) {
    switch (family) {
    case AdFamily::Banner: return "BANNER";
    case AdFamily::MRec: return "MREC";
    case AdFamily::Interstitial: return "INTER";
    case AdFamily::Rewarded: return "REWARDED";
    case AdFamily::AppOpen: return "APPOPEN";
    }
    return "";
}

// The network names are read when the info is built, so SetNetwork changes later infos, while a
// full-screen show keeps those it started with.
MaxAdInfo LocalMaxSdk::Info(AdFamily family, const std::string& adUnitId, std::string placement, double revenue,
                            std::int64_t latency) const {
    return MaxAdInfo{adUnitId, FormatText(family), networkName_, networkPlacement_, std::move(placement), revenue, latency};
}

void LocalMaxSdk::SetNetwork(std::string name, std::string placement) {
    networkName_ = std::move(name);
    networkPlacement_ = std::move(placement);
}

void LocalMaxSdk::InitializeSdk() {
    // A call while one is pending or after success takes no answer from the script. A failure
    // leaves both flags false, so calling again retries.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    const auto answer = initAnswers_.Next();
    dispatcher_.Deliver(answer, [this, succeeds = answer.succeeds] {
        initializing_ = false;
        if (succeeds) {
            initialized_ = true;
            engine::Log::Info("MaxSdk: initialized");
        } else {
            engine::Log::Warning("MaxSdk: initialization failed");
        }
    });
}

// Banners and MRECs.

LocalMaxSdk::AdViewState& LocalMaxSdk::CreateView(AdFamily family, const std::string& adUnitId, MaxAdViewPosition position) {
    // Creating an id that already exists resets its view: visibility, load state and extra
    // parameters start afresh.
    auto& view = views_[adUnitId];
    view = AdViewState{};
    view.family = family;
    view.position = position;
    return view;
}

void LocalMaxSdk::CreateBanner(const std::string& adUnitId, MaxAdViewPosition position) {
    CreateView(AdFamily::Banner, adUnitId, position);
    LoadView(adUnitId);
}

void LocalMaxSdk::CreateMRec(const std::string& adUnitId, MaxAdViewPosition position) {
    CreateView(AdFamily::MRec, adUnitId, position);
    LoadView(adUnitId);
}

void LocalMaxSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    // Looked up with find, since indexing would create a view for an unknown id. The other setters
    // ignore unknown ids in the same way.
    if (auto found = views_.find(adUnitId); found != views_.end()) found->second.extraParameters[key] = value;
}

void LocalMaxSdk::SetBannerWidth(const std::string& adUnitId, float width) {
    if (auto found = views_.find(adUnitId); found != views_.end()) found->second.width = width;
}

void LocalMaxSdk::SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) {
    if (auto found = views_.find(adUnitId); found != views_.end()) found->second.background = color;
}

void LocalMaxSdk::UpdateMRecPosition(const std::string& adUnitId, float x, float y) {
    if (auto found = views_.find(adUnitId); found != views_.end()) {
        found->second.x = x;
        found->second.y = y;
    }
}

void LocalMaxSdk::LoadMRec(const std::string& adUnitId) { LoadView(adUnitId); }

void LocalMaxSdk::StartMRecAutoRefresh(const std::string& adUnitId) {
    if (auto found = views_.find(adUnitId); found != views_.end()) found->second.autoRefresh = true;
}

void LocalMaxSdk::StopMRecAutoRefresh(const std::string& adUnitId) {
    if (auto found = views_.find(adUnitId); found != views_.end()) found->second.autoRefresh = false;
}

void LocalMaxSdk::LoadView(const std::string& adUnitId) {
    // The view must have been created first: at() throws for an unknown id.
    auto& view = views_.at(adUnitId);
    if (view.loading) return;
    view.loading = true;
    const auto family = view.family;
    ++loadRequests_[static_cast<std::size_t>(family)];
    // Before initialization the scripted answers stay in their queue. The flag is read at the
    // request, so initializing while the failure is on its way doesn't rescue this load.
    const auto answer = initialized_ ? scripts_.Loads(family).Next() : ScriptedAnswer::Fail("SDK not initialized");
    dispatcher_.Deliver(answer, [this, adUnitId, family, answer] {
        const auto found = views_.find(adUnitId);
        // Destroyed or created anew while it loaded.
        if (found == views_.end() || found->second.family != family || !found->second.loading) return;
        auto& loading = found->second;
        loading.loading = false;
        if (!answer.succeeds) {
            Events(family).OnAdLoadFailed.Invoke(adUnitId, MaxErrorInfo{-1, answer.error, LatencyOf(answer)});
            return;
        }
        loading.loaded = true;
        // A refreshed ad is a new impression, so it may pay again.
        loading.impressionPaid = false;
        Events(family).OnAdLoaded.Invoke(adUnitId, Info(family, adUnitId, {}, 0.0, LatencyOf(answer)));
        // Looked up again because an OnAdLoaded handler may have destroyed, shown or hidden the
        // view.
        if (auto again = views_.find(adUnitId); again != views_.end() && again->second.visible) {
            PayViewImpression(adUnitId, again->second);
        }
    });
}

void LocalMaxSdk::SetVisible(const std::string& adUnitId, bool visible) {
    const auto found = views_.find(adUnitId);
    if (found == views_.end()) return;
    found->second.visible = visible;
    // Whichever comes last, the load or the show, triggers the payment.
    if (visible && found->second.loaded) PayViewImpression(adUnitId, found->second);
}

void LocalMaxSdk::PayViewImpression(const std::string& adUnitId, AdViewState& view) {
    // Hiding and showing the same loaded ad doesn't pay twice.
    if (view.impressionPaid) return;
    view.impressionPaid = true;
    const auto family = view.family;
    // Takes one entry from the format's show queue, or its default, and uses just the revenue.
    const double revenue = scripts_.NextShow(family).revenue;
    dispatcher_.After(0.0f, [this, adUnitId, family, revenue] {
        Events(family).OnAdRevenuePaid.Invoke(adUnitId, Info(family, adUnitId, {}, revenue));
    });
}

// Raised at once, inside the call, whether or not the view is visible or loaded. Expanding and
// collapsing work the same way.
void LocalMaxSdk::ClickView(const std::string& adUnitId) {
    if (const auto* view = View(adUnitId); view != nullptr) {
        Events(view->family).OnAdClicked.Invoke(adUnitId, Info(view->family, adUnitId));
    }
}

void LocalMaxSdk::ExpandView(const std::string& adUnitId) {
    if (const auto* view = View(adUnitId); view != nullptr) {
        Events(view->family).OnAdExpanded.Invoke(adUnitId, Info(view->family, adUnitId));
    }
}

void LocalMaxSdk::CollapseView(const std::string& adUnitId) {
    if (const auto* view = View(adUnitId); view != nullptr) {
        Events(view->family).OnAdCollapsed.Invoke(adUnitId, Info(view->family, adUnitId));
    }
}

const LocalMaxSdk::AdViewState* LocalMaxSdk::View(const std::string& adUnitId) const {
    const auto found = views_.find(adUnitId);
    return found == views_.end() ? nullptr : &found->second;
}

// Full-screen ads.

void LocalMaxSdk::Load(AdFamily family, const std::string& adUnitId) {
    auto& unit = fullScreen_[{family, adUnitId}];
    // At most one ad is loading or held per format and id; a repeated request raises no event and
    // isn't counted.
    if (unit.loading || unit.loaded) return;
    unit.loading = true;
    ++loadRequests_[static_cast<std::size_t>(family)];
    const auto answer = initialized_ ? scripts_.Loads(family).Next() : ScriptedAnswer::Fail("SDK not initialized");
    dispatcher_.Deliver(answer, [this, family, adUnitId, answer] {
        auto& loading = fullScreen_[{family, adUnitId}];
        // Cleared before the events, so a failure handler can call Load again straight away.
        loading.loading = false;
        if (!answer.succeeds) {
            Events(family).OnAdLoadFailed.Invoke(adUnitId, MaxErrorInfo{-1, answer.error, LatencyOf(answer)});
            return;
        }
        loading.loaded = true;
        Events(family).OnAdLoaded.Invoke(adUnitId, Info(family, adUnitId, {}, 0.0, LatencyOf(answer)));
    });
}

bool LocalMaxSdk::IsReady(AdFamily family, const std::string& adUnitId) const {
    const auto found = fullScreen_.find({family, adUnitId});
    return found != fullScreen_.end() && found->second.loaded;
}

void LocalMaxSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement, const std::string&) {
    Show(AdFamily::Interstitial, adUnitId, placement);
}

void LocalMaxSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement, const std::string&) {
    Show(AdFamily::Rewarded, adUnitId, placement);
}

void LocalMaxSdk::ShowAppOpenAd(const std::string& adUnitId, const std::string& placement, const std::string&) {
    Show(AdFamily::AppOpen, adUnitId, placement);
}

void LocalMaxSdk::Show(AdFamily family, const std::string& adUnitId, const std::string& placement) {
    // Rejections go through the dispatcher like other results, and change neither the loaded ad
    // nor showing_.
    const auto fail = [this, family, adUnitId, placement](int code, std::string message) {
        dispatcher_.After(0.0f, [this, family, adUnitId, placement, code, message] {
            Events(family).OnAdDisplayFailed.Invoke(adUnitId, MaxErrorInfo{code, message, 0}, Info(family, adUnitId, placement));
        });
    };
    // Checked first, so an unloaded ad reports -24 even while another is showing.
    if (!IsReady(family, adUnitId)) {
        fail(-24, "Ad not ready");
        return;
    }
    if (showing_) {
        fail(-23, "Another ad is showing");
        return;
    }
    // The ad is used up as the show starts, even if it then fails to display. The next one can be
    // loaded while this one is still running.
    fullScreen_[{family, adUnitId}].loaded = false;
    showing_ = true;
    const auto script = scripts_.NextShow(family);
    const auto info = Info(family, adUnitId, placement, script.revenue);
    // Held by reference, so handlers added after this call still get the later events.
    auto& events = Events(family);
    AdShowSteps steps;
    steps.failed = [this, &events, adUnitId, info](const std::string& error) {
        // Cleared before the event, so a handler can show another ad from inside it; closing does
        // the same.
        showing_ = false;
        events.OnAdDisplayFailed.Invoke(adUnitId, MaxErrorInfo{-1, error, 0}, info);
    };
    steps.displayed = [&events, adUnitId, info] { events.OnAdDisplayed.Invoke(adUnitId, info); };
    steps.paid = [&events, adUnitId, info] { events.OnAdRevenuePaid.Invoke(adUnitId, info); };
    steps.clicked = [&events, adUnitId, info] { events.OnAdClicked.Invoke(adUnitId, info); };
    steps.rewarded = [&events, adUnitId, info] { events.OnAdReceivedReward.Invoke(adUnitId, MaxReward{"coins", 1}, info); };
    steps.closed = [this, &events, adUnitId, info] {
        showing_ = false;
        events.OnAdHidden.Invoke(adUnitId, info);
    };
    // Passing the format keeps interstitial and app-open ads from rewarding, although scripts
    // reward by default.
    RunAdShow(dispatcher_, script, family == AdFamily::Rewarded, std::move(steps));
}

} // namespace platform
