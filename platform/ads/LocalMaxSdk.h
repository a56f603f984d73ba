/*
 * Sends the calls for each kind of ad to a small set of shared helpers keyed by ad family.
 * Interstitial, rewarded and app-open calls go to Load, IsReady and Show and have their state in
 * fullScreen_, while banner and MREC calls work on views_. The event sets, load counts and scripts
 * are also kept by family, so tests can steer and watch one kind of ad without touching the
 * others. A test sets the scripts first, drives the IMaxSdk interface as the game would, then
 * reads the result through the query methods.
 */
#pragma once

#include "platform/ads/AdScripts.h"
#include "platform/ads/IMaxSdk.h"
#include "platform/sdk/SdkDispatcher.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>

namespace engine {
class Runtime;
}

namespace platform {

// The mediation SDK on Linux: ads "load" and "show" as scripted (by default every load succeeds at
// the next frame and every show displays at once, pays, rewards and closes 5 s later), raising the
// SDK's events on the main thread. Loads before the SDK is initialised fail, as do shows of an ad
// that is not loaded and shows while another full-screen ad is up. The SDK key is kept, never
// logged.
class LocalMaxSdk final : public IMaxSdk {
public:
    // A banner or MREC as the SDK holds it.
    struct AdViewState {
        AdFamily family = AdFamily::Banner;
        MaxAdViewPosition position = MaxAdViewPosition::BottomCenter;
        float x = 0.0f, y = 0.0f;
        float width = 0.0f;
        std::map<std::string, std::string> extraParameters;
        MaxColor background;
        // Hidden by default, where the other network's LocalBannerView starts visible, so code
        // that moves between the two cannot rely on the same starting state.
        bool visible = false;
        bool loaded = false;
        bool loading = false;
        bool autoRefresh = true;
        bool impressionPaid = false;
    };

    explicit LocalMaxSdk(engine::Runtime& runtime);

    // Only stores the key. HasSdkKey tells tests whether the stored text is non-empty, so setting
    // an empty key reads the same as setting none.
    void SetSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    float GetScreenDensity() const override { return density_; }

    void CreateBanner(const std::string& adUnitId, MaxAdViewPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void SetBannerWidth(const std::string& adUnitId, float width) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) override;
    // The family is not passed on: SetVisible gets only the id, just as for ShowMRec. A banner and
    // an MREC therefore need different ad unit ids.
    void ShowBanner(const std::string& adUnitId) override { SetVisible(adUnitId, true); }
    void HideBanner(const std::string& adUnitId) override { SetVisible(adUnitId, false); }
    // Erasing an unknown id does nothing. Erasing a known one drops its extra parameters, colour
    // and flags along with it, and any pointer or reference to that entry becomes invalid.
    void DestroyBanner(const std::string& adUnitId) override { views_.erase(adUnitId); }

    void CreateMRec(const std::string& adUnitId, MaxAdViewPosition position) override;
    void UpdateMRecPosition(const std::string& adUnitId, float x, float y) override;
    void ShowMRec(const std::string& adUnitId) override { SetVisible(adUnitId, true); }
    void HideMRec(const std::string& adUnitId) override { SetVisible(adUnitId, false); }
    void DestroyMRec(const std::string& adUnitId) override { views_.erase(adUnitId); }
    void LoadMRec(const std::string& adUnitId) override;
    void StartMRecAutoRefresh(const std::string& adUnitId) override;
    void StopMRecAutoRefresh(const std::string& adUnitId) override;

    // The family travels with the id, so loading an interstitial cannot make a rewarded ad with
    // the same id ready.
    void LoadInterstitial(const std::string& adUnitId) override { Load(AdFamily::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override { return IsReady(AdFamily::Interstitial, adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement, const std::string& customData) override;

    void LoadRewardedAd(const std::string& adUnitId) override { Load(AdFamily::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return IsReady(AdFamily::Rewarded, adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement, const std::string& customData) override;

    void LoadAppOpenAd(const std::string& adUnitId) override { Load(AdFamily::AppOpen, adUnitId); }
    bool IsAppOpenAdReady(const std::string& adUnitId) const override { return IsReady(AdFamily::AppOpen, adUnitId); }
    void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement, const std::string& customData) override;

    // Handlers are attached to the set for the whole family, not to one ad unit. The reference
    // points into this object and must not be used after it is gone.
    MaxAdEvents& Banner() override { return Events(AdFamily::Banner); }
    MaxAdEvents& MRec() override { return Events(AdFamily::MRec); }
    MaxAdEvents& Interstitial() override { return Events(AdFamily::Interstitial); }
    MaxAdEvents& Rewarded() override { return Events(AdFamily::Rewarded); }
    MaxAdEvents& AppOpen() override { return Events(AdFamily::AppOpen); }

    // Test controls.
    AnswerScript& InitAnswers() { return initAnswers_; }
    // Handed out by reference, so a test changes the scripts this object holds and not a copy.
    AdFamilyScripts& Scripts() { return scripts_; }
    void SetNetwork(std::string name, std::string placement);
    void SetScreenDensity(float density) { density_ = density; }
    // The user taps, opens or closes a banner or MREC.
    void ClickView(const std::string& adUnitId);
    void ExpandView(const std::string& adUnitId);
    void CollapseView(const std::string& adUnitId);

    // What the SDK was asked.
    bool HasSdkKey() const { return !sdkKey_.empty(); }
    const AdViewState* View(const std::string& adUnitId) const;
    // The family's numeric value is the index, here and in Events. std::array does not check it,
    // so the values of AdFamily must stay within 0 to kAdFamilyCount - 1.
    std::size_t LoadRequests(AdFamily family) const { return loadRequests_[static_cast<std::size_t>(family)]; }
    // One flag for all three full-screen families: it does not tell which kind of ad is up.
    bool IsShowingFullScreenAd() const { return showing_; }

private:
    struct FullScreenUnit {
        bool loading = false;
        bool loaded = false;
    };

    static std::string FormatText(AdFamily family);
    MaxAdEvents& Events(AdFamily family) { return events_[static_cast<std::size_t>(family)]; }
    // The defaults let an event without a placement, revenue or latency be described by family and
    // id alone.
    MaxAdInfo Info(AdFamily family, const std::string& adUnitId, std::string placement = {}, double revenue = 0.0,
                   std::int64_t latency = 0) const;
    AdViewState& CreateView(AdFamily family, const std::string& adUnitId, MaxAdViewPosition position);
    void LoadView(const std::string& adUnitId);
    void SetVisible(const std::string& adUnitId, bool visible);
    void PayViewImpression(const std::string& adUnitId, AdViewState& view);
    void Load(AdFamily family, const std::string& adUnitId);
    bool IsReady(AdFamily family, const std::string& adUnitId) const;
    void Show(AdFamily family, const std::string& adUnitId, const std::string& placement);

    std::string sdkKey_;
    bool initialized_ = false;
    bool initializing_ = false;
    float density_ = 2.75f;
    std::string networkName_ = "LocalNetwork";
    std::string networkPlacement_ = "local-placement";
    AnswerScript initAnswers_;
    AdFamilyScripts scripts_;
    std::array<MaxAdEvents, kAdFamilyCount> events_;
    // The braces set the counts to zero; without them the array would start with indeterminate
    // values.
    std::array<std::size_t, kAdFamilyCount> loadRequests_{};
    // Banners and MRECs share this map. std::map leaves the other entries in place on insert and
    // erase, so the reference CreateView returns is not upset by work on other units.
    std::map<std::string, AdViewState> views_;
    // Keyed by family and id together, unlike views_, so the same id under two families gives two
    // separate units.
    std::map<std::pair<AdFamily, std::string>, FullScreenUnit> fullScreen_;
    bool showing_ = false;
    // Last, so it goes first: no callback runs while the rest is torn down.
    SdkDispatcher dispatcher_;
};

} // namespace platform
