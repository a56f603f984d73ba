/*
 * Defines the messages the ad services send over the signal bus, one type for each event so that a
 * listener subscribes by type. Constructors move the placement name and, where there is one, a
 * shared AdInfo into BaseAdsSignal; events without ad details pass null instead. Failure texts and
 * loading times are fields of the signal itself. A listener that reads the AdInfo must therefore
 * know which constructor its signal offers, and must expect null from a default-constructed one.
 */
#pragma once

#include "services/ads/BaseAdsSignal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace services {

// The ad signals, in the order they are declared to the type registry. Networks fire the lifecycle
// ones with the placement their service names; the ad facade fires the eligible and called ones.
// Each is also default-constructible, so SignalBus::Fire<T>() works for every one.

// App-open ads.
struct AppOpenEligibleSignal : BaseAdsSignal {
    // Must be spelled out, since declaring the other constructor suppresses the implicit one that
    // the factory and the argument-free Fire need.
    AppOpenEligibleSignal() = default;
    // Passes null for the ad info, as no particular ad is described yet. It is explicit so that a
    // bare string does not turn into a signal by accident.
    explicit AppOpenEligibleSignal(std::string placement) : BaseAdsSignal(std::move(placement), nullptr) {}
};
struct AppOpenCalledSignal : BaseAdsSignal {
    AppOpenCalledSignal() = default;
    // Carries no ad info, unlike the interstitial and rewarded called signals, so a handler shared
    // between the formats must allow for null.
    explicit AppOpenCalledSignal(std::string placement) : BaseAdsSignal(std::move(placement), nullptr) {}
};
struct AppOpenLoadedSignal : BaseAdsSignal {
    AppOpenLoadedSignal() = default;
    // The pointer is taken by value and moved on: a caller that passes a copy keeps its own share
    // of the AdInfo, and listeners see the same object, not a duplicate.
    AppOpenLoadedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct AppOpenLoadFailedSignal : BaseAdsSignal {
    AppOpenLoadFailedSignal() = default;
    // Reports the placement alone; the reason for the failure is not carried.
    explicit AppOpenLoadFailedSignal(std::string placement) : BaseAdsSignal(std::move(placement), nullptr) {}
};
struct AppOpenFullScreenContentOpenedSignal : BaseAdsSignal {
    AppOpenFullScreenContentOpenedSignal() = default;
    AppOpenFullScreenContentOpenedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct AppOpenFullScreenContentFailedSignal : BaseAdsSignal {
    AppOpenFullScreenContentFailedSignal() = default;
    // Both parameters are strings, so the compiler accepts them in either order: the placement
    // comes first, the message second.
    AppOpenFullScreenContentFailedSignal(std::string placement, std::string message)
        : BaseAdsSignal(std::move(placement), nullptr), Message(std::move(message)) {}
    // Empty in a default-constructed signal.
    std::string Message;
};
struct AppOpenFullScreenContentClosedSignal : BaseAdsSignal {
    AppOpenFullScreenContentClosedSignal() = default;
    AppOpenFullScreenContentClosedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct AppOpenClickedSignal : BaseAdsSignal {
    AppOpenClickedSignal() = default;
    AppOpenClickedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};

// Banners.
struct BannerAdLoadedSignal : BaseAdsSignal {
    BannerAdLoadedSignal() = default;
    BannerAdLoadedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct BannerAdLoadFailedSignal : BaseAdsSignal {
    BannerAdLoadFailedSignal() = default;
    // A failed load has no ad to describe, so the base gets null and the reason travels in
    // Message.
    BannerAdLoadFailedSignal(std::string placement, std::string message)
        : BaseAdsSignal(std::move(placement), nullptr), Message(std::move(message)) {}
    std::string Message;
};
struct BannerAdClickedSignal : BaseAdsSignal {
    BannerAdClickedSignal() = default;
    BannerAdClickedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct BannerAdPresentedSignal : BaseAdsSignal {
    BannerAdPresentedSignal() = default;
    // Takes no AdInfo, although the loaded and clicked signals do; a listener that needs the ad's
    // details here has to remember them from the load.
    explicit BannerAdPresentedSignal(std::string placement) : BaseAdsSignal(std::move(placement), nullptr) {}
};
struct BannerAdDismissedSignal : BaseAdsSignal {
    BannerAdDismissedSignal() = default;
    explicit BannerAdDismissedSignal(std::string placement) : BaseAdsSignal(std::move(placement), nullptr) {}
};

// The collapsible banner.
struct CollapsibleBannerAdLoadedSignal : BaseAdsSignal {
    CollapsibleBannerAdLoadedSignal() = default;
    // Same shape as the banner's loaded signal but an unrelated type, so neither converts to the
    // other.
    CollapsibleBannerAdLoadedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct CollapsibleBannerAdLoadFailedSignal : BaseAdsSignal {
    CollapsibleBannerAdLoadFailedSignal() = default;
    // Placement first, then message, as in the banner's load failure; both are strings and easy to
    // swap.
    CollapsibleBannerAdLoadFailedSignal(std::string placement, std::string message)
        : BaseAdsSignal(std::move(placement), nullptr), Message(std::move(message)) {}
    std::string Message;
};
struct CollapsibleBannerAdPresentedSignal : BaseAdsSignal {
    CollapsibleBannerAdPresentedSignal() = default;
    // Like the plain banner's presented signal, it passes null for the ad info.
    explicit CollapsibleBannerAdPresentedSignal(std::string placement)
        : BaseAdsSignal(std::move(placement), nullptr) {}
};
struct CollapsibleBannerAdDismissedSignal : BaseAdsSignal {
    CollapsibleBannerAdDismissedSignal() = default;
    explicit CollapsibleBannerAdDismissedSignal(std::string placement)
        : BaseAdsSignal(std::move(placement), nullptr) {}
};
struct CollapsibleBannerAdClickedSignal : BaseAdsSignal {
    CollapsibleBannerAdClickedSignal() = default;
    // The click, unlike the presented and dismissed events, describes the ad that was clicked.
    CollapsibleBannerAdClickedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};

// Interstitials.
struct InterstitialAdEligibleSignal : BaseAdsSignal {
    InterstitialAdEligibleSignal() = default;
    // Says that a placement may show an ad, before any ad is chosen, hence the null ad info.
    explicit InterstitialAdEligibleSignal(std::string placement) : BaseAdsSignal(std::move(placement), nullptr) {}
};
struct InterstitialAdCalledSignal : BaseAdsSignal {
    InterstitialAdCalledSignal() = default;
    // Has a place for the ad info, unlike the app-open called signal.
    InterstitialAdCalledSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct InterstitialAdLoadedSignal : BaseAdsSignal {
    InterstitialAdLoadedSignal() = default;
    // The loading time stands between the placement and the ad info here, but last in the failure
    // signal below.
    InterstitialAdLoadedSignal(std::string placement, std::int64_t loadingMilis,
                               std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)), LoadingMilis(loadingMilis) {}
    // Milliseconds the load took.
    std::int64_t LoadingMilis = 0;
};
struct InterstitialAdLoadFailedSignal : BaseAdsSignal {
    InterstitialAdLoadFailedSignal() = default;
    // Takes the message before the time, and null goes to the base because nothing was loaded.
    InterstitialAdLoadFailedSignal(std::string placement, std::string message, std::int64_t loadingMilis)
        : BaseAdsSignal(std::move(placement), nullptr), Message(std::move(message)), LoadingMilis(loadingMilis) {}
    std::string Message;
    // Zero unless the constructor sets it, so zero alone does not show that a time was measured.
    std::int64_t LoadingMilis = 0;
};
struct InterstitialAdDisplayedSignal : BaseAdsSignal {
    InterstitialAdDisplayedSignal() = default;
    InterstitialAdDisplayedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct InterstitialAdDisplayedFailedSignal : BaseAdsSignal {
    InterstitialAdDisplayedFailedSignal() = default;
    // Carries no message, in contrast to RewardedAdShowFailedSignal; a listener learns the
    // placement and nothing more.
    explicit InterstitialAdDisplayedFailedSignal(std::string placement)
        : BaseAdsSignal(std::move(placement), nullptr) {}
};
struct InterstitialAdClickedSignal : BaseAdsSignal {
    InterstitialAdClickedSignal() = default;
    InterstitialAdClickedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct InterstitialAdClosedSignal : BaseAdsSignal {
    InterstitialAdClosedSignal() = default;
    // Describes the ad that was closed, so a listener need not keep it from the displayed signal.
    InterstitialAdClosedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};

// MRECs.
struct MRecAdLoadedSignal : BaseAdsSignal {
    MRecAdLoadedSignal() = default;
    MRecAdLoadedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct MRecAdLoadFailedSignal : BaseAdsSignal {
    MRecAdLoadFailedSignal() = default;
    // Has no message parameter, unlike the banner load failures, so common failure handling cannot
    // count on a Message field.
    explicit MRecAdLoadFailedSignal(std::string placement) : BaseAdsSignal(std::move(placement), nullptr) {}
};
struct MRecAdClickedSignal : BaseAdsSignal {
    MRecAdClickedSignal() = default;
    MRecAdClickedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct MRecAdDisplayedSignal : BaseAdsSignal {
    MRecAdDisplayedSignal() = default;
    // Unlike the banner's presented signal, the MREC's displayed signal does describe the ad.
    MRecAdDisplayedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct MRecAdDismissedSignal : BaseAdsSignal {
    MRecAdDismissedSignal() = default;
    // Passes null for the ad info, so displayed and dismissed are matched by placement.
    explicit MRecAdDismissedSignal(std::string placement) : BaseAdsSignal(std::move(placement), nullptr) {}
};

// Rewarded ads.
struct RewardedAdEligibleSignal : BaseAdsSignal {
    RewardedAdEligibleSignal() = default;
    // Same shape as the interstitial's eligible signal: a placement and null ad info.
    explicit RewardedAdEligibleSignal(std::string placement) : BaseAdsSignal(std::move(placement), nullptr) {}
};
struct RewardedAdCalledSignal : BaseAdsSignal {
    RewardedAdCalledSignal() = default;
    // Two parameters, so it needs no explicit to prevent conversion from a bare string.
    RewardedAdCalledSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct RewardedAdLoadedSignal : BaseAdsSignal {
    RewardedAdLoadedSignal() = default;
    // The time is a 64-bit integer, placed between the placement and the ad info as in
    // InterstitialAdLoadedSignal.
    RewardedAdLoadedSignal(std::string placement, std::int64_t loadingTime, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)), LoadingTime(loadingTime) {}
    // Milliseconds the load took.
    std::int64_t LoadingTime = 0;
};
struct RewardedAdLoadFailedSignal : BaseAdsSignal {
    RewardedAdLoadFailedSignal() = default;
    // Parameters run message then time, while the fields are declared time then message; members
    // are initialised in declaration order, and the initialiser list follows that. A float holds
    // whole milliseconds exactly up to 16777216, about 4.7 hours, so 16777217 would be stored as
    // 16777216.
    RewardedAdLoadFailedSignal(std::string placement, std::string message, float loadingTime)
        : BaseAdsSignal(std::move(placement), nullptr), LoadingTime(loadingTime), Message(std::move(message)) {}
    // Milliseconds, as a float unlike the loaded signal's.
    float LoadingTime = 0.0f;
    // Stands after LoadingTime, the reverse of InterstitialAdLoadFailedSignal.
    std::string Message;
};
struct RewardedAdDisplayedSignal : BaseAdsSignal {
    RewardedAdDisplayedSignal() = default;
    RewardedAdDisplayedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct RewardedAdClickedSignal : BaseAdsSignal {
    RewardedAdClickedSignal() = default;
    RewardedAdClickedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct RewardedAdCompletedSignal : BaseAdsSignal {
    RewardedAdCompletedSignal() = default;
    // Has the same constructor as the skipped signal below, so the type alone tells a listener
    // which outcome occurred.
    RewardedAdCompletedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct RewardedSkippedSignal : BaseAdsSignal {
    RewardedSkippedSignal() = default;
    // A type of its own and not a flag on the completed signal, so code that grants rewards can
    // subscribe to completion without testing for a skip.
    RewardedSkippedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct RewardedAdClosedSignal : BaseAdsSignal {
    RewardedAdClosedSignal() = default;
    // Does not say whether the ad was completed or skipped; a listener that cares must also handle
    // those signals.
    RewardedAdClosedSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};
struct RewardedAdShowFailedSignal : BaseAdsSignal {
    RewardedAdShowFailedSignal() = default;
    // Keeps the ad info along with the message, where the other failure signals pass null: a
    // failed show can still have a loaded ad to describe.
    RewardedAdShowFailedSignal(std::string placement, std::string message, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)), Message(std::move(message)) {}
    std::string Message;
};

// A load the preloader requested.
struct AdRequestSignal : BaseAdsSignal {
    AdRequestSignal() = default;
    // Takes ad info even though the event is a request, so the requested ad can be described
    // before it has loaded.
    AdRequestSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : BaseAdsSignal(std::move(placement), std::move(adInfo)) {}
};

// Declared; fired by nothing.
struct RewardedAdOfferSignal : BaseAdsSignal {
    // Base constructors are not inherited without a using declaration, so this signal cannot be
    // built with a placement. One that should carry data needs a constructor like those above.
    RewardedAdOfferSignal() = default;
};
struct RewardedInterstitialAdCompletedSignal : BaseAdsSignal {
    RewardedInterstitialAdCompletedSignal() = default;
};
struct RewardInterstitialAdSkippedSignal : BaseAdsSignal {
    RewardInterstitialAdSkippedSignal() = default;
};
struct RewardInterstitialAdCalledSignal : BaseAdsSignal {
    RewardInterstitialAdCalledSignal() = default;
};
struct RewardInterstitialAdClosedSignal : BaseAdsSignal {
    RewardInterstitialAdClosedSignal() = default;
};

// Declared with the ad signals; not ad signals themselves. Nothing fires them; the facade listens to
// the tracking-consent pair.
struct AppStateChangeSignal {};
// Empty on purpose of its shape: the type itself is the message, and without a user-declared
// constructor it is default-constructible already.
struct AttDisplayedSignal {};
// A distinct type from its partner above, though both are empty, so listeners can tell opening
// from closing.
struct AttClosedSignal {};

} // namespace services
