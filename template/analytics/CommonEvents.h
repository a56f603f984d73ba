/*
 * Defines the plain data classes that carry one analytics occurrence each, from the values a
 * factory is given to the parameters a tracker receives. Each class derives from services::Event
 * of itself, which lets the base know the concrete type. Constructors move strings and copy
 * numbers into public fields without checking them, and BOOST_DESCRIBE_CLASS then makes the fields
 * readable by name at compile time. Class and field names are therefore part of the reported data,
 * and renaming one changes what is sent. A new field has to be added both as a member and in the
 * describe list.
 */
#pragma once

#include "services/analytics/IEvent.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace game_template {

namespace CommonEvents {
// The template's progress and ad lifecycle events; sent under the snake case of the class name, the
// fields as parameters. "placememt" is spelt as the dashboards know it.
class BannerLoad final : public services::Event<BannerLoad> {
public:
    // The four lists are the bases, then the public, protected and private members. All are empty
    // here, so the event has a name and no parameters.
    BOOST_DESCRIBE_CLASS(BannerLoad, (), (), (), ())
};

// The class carries the failure text only; no placement is recorded for a banner.
class BannerLoadFail final : public services::Event<BannerLoadFail> {
public:
    std::string errormsg;

    // Has to be spelt out, because declaring the constructor below stops the language from
    // providing a default one.
    BannerLoadFail() = default;
    // Explicit, so a bare string never turns into an event by accident. In the initialiser, the
    // name inside the parentheses is the parameter and the one outside is the field.
    explicit BannerLoadFail(std::string errormsg)
        : errormsg(std::move(errormsg)) {}

    // The public list names the field. A member left out of it still compiles, but is missing from
    // the description and so from anything that walks it.
    BOOST_DESCRIBE_CLASS(BannerLoadFail, (), (errormsg), (), ())
};

class InterstitialAdEligible final : public services::Event<InterstitialAdEligible> {
public:
    // The field name becomes the parameter name, so correcting the spelling here would start a new
    // parameter.
    std::string placememt;

    InterstitialAdEligible() = default;
    explicit InterstitialAdEligible(std::string placememt)
        : placememt(std::move(placememt)) {}

    BOOST_DESCRIBE_CLASS(InterstitialAdEligible, (), (placememt), (), ())
};

// Same shape as InterstitialAdEligible but a type of its own, since the event's name comes from
// the class. Merging the two would merge their counts.
class InterstitialAdCalled final : public services::Event<InterstitialAdCalled> {
public:
    std::string placememt;

    InterstitialAdCalled() = default;
    explicit InterstitialAdCalled(std::string placememt)
        : placememt(std::move(placememt)) {}

    BOOST_DESCRIBE_CLASS(InterstitialAdCalled, (), (placememt), (), ())
};

class InterstitialAdDisplayed final : public services::Event<InterstitialAdDisplayed> {
public:
    std::string placememt;
    std::int32_t level = 0;

    InterstitialAdDisplayed() = default;
    // Level comes first here, while RewardedAdDisplayed takes it last: InterstitialAdDisplayed(3,
    // "shop") but RewardedAdDisplayed("shop", 3). Mixing them up does not compile. The fields are
    // initialised in the order they are declared, placememt and then level.
    InterstitialAdDisplayed(std::int32_t level, std::string placememt)
        : placememt(std::move(placememt)), level(level) {}

    // The description keeps the order written here, which is the order of the fields and not that
    // of the constructor's arguments.
    BOOST_DESCRIBE_CLASS(InterstitialAdDisplayed, (), (placememt, level), (), ())
};

class InterstitialAdClosed final : public services::Event<InterstitialAdClosed> {
public:
    std::string placememt;

    InterstitialAdClosed() = default;
    explicit InterstitialAdClosed(std::string placememt)
        : placememt(std::move(placememt)) {}

    BOOST_DESCRIBE_CLASS(InterstitialAdClosed, (), (placememt), (), ())
};

class InterstitialAdClicked final : public services::Event<InterstitialAdClicked> {
public:
    std::string placememt;

    InterstitialAdClicked() = default;
    explicit InterstitialAdClicked(std::string placememt)
        : placememt(std::move(placememt)) {}

    BOOST_DESCRIBE_CLASS(InterstitialAdClicked, (), (placememt), (), ())
};

class InterstitialAdDownloaded final : public services::Event<InterstitialAdDownloaded> {
public:
    std::string placememt;
    // Stored exactly as passed; zero means either a default-built event or a caller that gave
    // zero.
    std::int64_t loadingMilis = 0;

    InterstitialAdDownloaded() = default;
    InterstitialAdDownloaded(std::string placememt, std::int64_t loadingMilis)
        : placememt(std::move(placememt)), loadingMilis(loadingMilis) {}

    BOOST_DESCRIBE_CLASS(InterstitialAdDownloaded, (), (placememt, loadingMilis), (), ())
};

class InterstitialAdLoadFailed final : public services::Event<InterstitialAdLoadFailed> {
public:
    std::string placememt;
    std::string message;
    std::int64_t loadingMilis = 0;

    InterstitialAdLoadFailed() = default;
    // The two strings stand side by side, so swapping placememt and message compiles and files the
    // error text as the placement.
    InterstitialAdLoadFailed(std::string placememt, std::string message, std::int64_t loadingMilis)
        : placememt(std::move(placememt)), message(std::move(message)), loadingMilis(loadingMilis) {}

    BOOST_DESCRIBE_CLASS(InterstitialAdLoadFailed, (), (placememt, message, loadingMilis), (), ())
};

class RewardedAdEligible final : public services::Event<RewardedAdEligible> {
public:
    std::string placememt;

    RewardedAdEligible() = default;
    explicit RewardedAdEligible(std::string placememt)
        : placememt(std::move(placememt)) {}

    BOOST_DESCRIBE_CLASS(RewardedAdEligible, (), (placememt), (), ())
};

// An offer is a step of its own between the eligible and called events, with the same single
// field.
class RewardedAdOffer final : public services::Event<RewardedAdOffer> {
public:
    std::string placememt;

    RewardedAdOffer() = default;
    explicit RewardedAdOffer(std::string placememt)
        : placememt(std::move(placememt)) {}

    BOOST_DESCRIBE_CLASS(RewardedAdOffer, (), (placememt), (), ())
};

class RewardedAdCalled final : public services::Event<RewardedAdCalled> {
public:
    std::string placememt;

    RewardedAdCalled() = default;
    explicit RewardedAdCalled(std::string placememt)
        : placememt(std::move(placememt)) {}

    BOOST_DESCRIBE_CLASS(RewardedAdCalled, (), (placememt), (), ())
};

class RewardedAdLoaded final : public services::Event<RewardedAdLoaded> {
public:
    std::string placememt;
    std::int64_t loadingMilis = 0;

    RewardedAdLoaded() = default;
    RewardedAdLoaded(std::string placememt, std::int64_t loadingMilis)
        : placememt(std::move(placememt)), loadingMilis(loadingMilis) {}

    BOOST_DESCRIBE_CLASS(RewardedAdLoaded, (), (placememt, loadingMilis), (), ())
};

class RewardedAdLoadFailed final : public services::Event<RewardedAdLoadFailed> {
public:
    std::string placememt;
    std::int64_t loadingMilis = 0;
    std::string msg;

    RewardedAdLoadFailed() = default;
    // The order differs from InterstitialAdLoadFailed, where the text comes before the time, and
    // the text field is msg here, not message. IAnalyticEventFactory::RewardedLoadFail receives no
    // loading time, so code building this event from its arguments has to supply a value.
    RewardedAdLoadFailed(std::string placememt, std::int64_t loadingMilis, std::string msg)
        : placememt(std::move(placememt)), loadingMilis(loadingMilis), msg(std::move(msg)) {}

    BOOST_DESCRIBE_CLASS(RewardedAdLoadFailed, (), (placememt, loadingMilis, msg), (), ())
};

class RewardedAdDisplayed final : public services::Event<RewardedAdDisplayed> {
public:
    std::string placememt;
    std::int32_t level = 0;

    RewardedAdDisplayed() = default;
    RewardedAdDisplayed(std::string placememt, std::int32_t level)
        : placememt(std::move(placememt)), level(level) {}

    BOOST_DESCRIBE_CLASS(RewardedAdDisplayed, (), (placememt, level), (), ())
};

// The outcome of a rewarded ad is told by the class: this one or RewardedSkipped. Neither has a
// field for it, so the choice has to be made when the event is built.
class RewardedAdCompleted final : public services::Event<RewardedAdCompleted> {
public:
    std::string placememt;

    RewardedAdCompleted() = default;
    explicit RewardedAdCompleted(std::string placememt)
        : placememt(std::move(placememt)) {}

    BOOST_DESCRIBE_CLASS(RewardedAdCompleted, (), (placememt), (), ())
};

class RewardedSkipped final : public services::Event<RewardedSkipped> {
public:
    std::string placememt;

    RewardedSkipped() = default;
    explicit RewardedSkipped(std::string placememt)
        : placememt(std::move(placememt)) {}

    BOOST_DESCRIBE_CLASS(RewardedSkipped, (), (placememt), (), ())
};

class RewardedAdLoadClicked final : public services::Event<RewardedAdLoadClicked> {
public:
    std::string placememt;

    RewardedAdLoadClicked() = default;
    explicit RewardedAdLoadClicked(std::string placememt)
        : placememt(std::move(placememt)) {}

    BOOST_DESCRIBE_CLASS(RewardedAdLoadClicked, (), (placememt), (), ())
};

// Holds no failure text, although IAnalyticEventFactory::RewardedVideoShowFail receives one.
// Reporting it would take a new field and an entry in the describe list.
class RewardedAdShowFail final : public services::Event<RewardedAdShowFail> {
public:
    std::string placememt;

    RewardedAdShowFail() = default;
    explicit RewardedAdShowFail(std::string placememt)
        : placememt(std::move(placememt)) {}

    BOOST_DESCRIBE_CLASS(RewardedAdShowFail, (), (placememt), (), ())
};

// From here on the field is spelt placement, unlike the interstitial and rewarded classes above.
// Code or queries that look a placement up by name must handle both spellings.
class AppOpenCalled final : public services::Event<AppOpenCalled> {
public:
    std::string placement;

    AppOpenCalled() = default;
    explicit AppOpenCalled(std::string placement)
        : placement(std::move(placement)) {}

    BOOST_DESCRIBE_CLASS(AppOpenCalled, (), (placement), (), ())
};

class AppOpenEligible final : public services::Event<AppOpenEligible> {
public:
    std::string placement;

    AppOpenEligible() = default;
    explicit AppOpenEligible(std::string placement)
        : placement(std::move(placement)) {}

    BOOST_DESCRIBE_CLASS(AppOpenEligible, (), (placement), (), ())
};

class AppOpenClicked final : public services::Event<AppOpenClicked> {
public:
    std::string placement;

    AppOpenClicked() = default;
    explicit AppOpenClicked(std::string placement)
        : placement(std::move(placement)) {}

    BOOST_DESCRIBE_CLASS(AppOpenClicked, (), (placement), (), ())
};

class AppOpenFullScreenContentOpened final : public services::Event<AppOpenFullScreenContentOpened> {
public:
    std::string placement;

    AppOpenFullScreenContentOpened() = default;
    explicit AppOpenFullScreenContentOpened(std::string placement)
        : placement(std::move(placement)) {}

    BOOST_DESCRIBE_CLASS(AppOpenFullScreenContentOpened, (), (placement), (), ())
};

// Records where the ad failed to show but not why; the factory method for it receives only the
// place.
class AppOpenFullScreenContentFailed final : public services::Event<AppOpenFullScreenContentFailed> {
public:
    std::string placement;

    AppOpenFullScreenContentFailed() = default;
    explicit AppOpenFullScreenContentFailed(std::string placement)
        : placement(std::move(placement)) {}

    BOOST_DESCRIBE_CLASS(AppOpenFullScreenContentFailed, (), (placement), (), ())
};

class AppOpenFullScreenContentClosed final : public services::Event<AppOpenFullScreenContentClosed> {
public:
    std::string placement;

    AppOpenFullScreenContentClosed() = default;
    explicit AppOpenFullScreenContentClosed(std::string placement)
        : placement(std::move(placement)) {}

    BOOST_DESCRIBE_CLASS(AppOpenFullScreenContentClosed, (), (placement), (), ())
};

// Loading is reported without a placement, matching the factory's AppOpenLoaded, which takes no
// arguments.
class AppOpenLoaded final : public services::Event<AppOpenLoaded> {
public:
    BOOST_DESCRIBE_CLASS(AppOpenLoaded, (), (), (), ())
};

class AppOpenLoadFailed final : public services::Event<AppOpenLoadFailed> {
public:
    BOOST_DESCRIBE_CLASS(AppOpenLoadFailed, (), (), (), ())
};

class LevelStart final : public services::Event<LevelStart> {
public:
    std::int32_t level = 0;
    std::int32_t gold = 0;
    // Must be given to the constructor, yet IAnalyticEventFactory::LevelStart passes only level
    // and gold, so a factory has to choose the value.
    std::int32_t worldId = 0;
    std::int64_t timeStamp = 0;

    LevelStart() = default;
    // An omitted timeStamp is stored as 0, and so is an explicit 0; the two cannot be told apart
    // later. LevelStart(3, 100, 1) stores 0, while LevelStart(3, 100, 1, 500) stores 500. The
    // parameter is an optional, but the field is a plain number.
    LevelStart(std::int32_t level, std::int32_t gold, std::int32_t worldId, std::optional<std::int64_t> timeStamp = std::nullopt)
        : level(level), gold(gold), worldId(worldId), timeStamp(timeStamp.value_or(0)) {}

    BOOST_DESCRIBE_CLASS(LevelStart, (), (level, gold, worldId, timeStamp), (), ())
};

// Has no field for the winCount the factory method receives.
class LevelWin final : public services::Event<LevelWin> {
public:
    std::int32_t level = 0;
    std::int32_t timeSpent = 0;

    LevelWin() = default;
    // Both arguments are plain integers, so swapping them compiles. LevelWin(12, 95) means level
    // 12 with 95 spent, and LevelLose, FirstWin and LevelSkipped take the same order.
    LevelWin(std::int32_t level, std::int32_t timeSpent)
        : level(level), timeSpent(timeSpent) {}

    BOOST_DESCRIBE_CLASS(LevelWin, (), (level, timeSpent), (), ())
};

// Same fields as LevelWin; the class alone says that the level was lost, and loseCount has no
// field here.
class LevelLose final : public services::Event<LevelLose> {
public:
    std::int32_t level = 0;
    std::int32_t timeSpent = 0;

    LevelLose() = default;
    LevelLose(std::int32_t level, std::int32_t timeSpent)
        : level(level), timeSpent(timeSpent) {}

    BOOST_DESCRIBE_CLASS(LevelLose, (), (level, timeSpent), (), ())
};

// A type of its own and not a flag on LevelWin, so a first win is reported under its own name.
class FirstWin final : public services::Event<FirstWin> {
public:
    std::int32_t level = 0;
    std::int32_t timeSpent = 0;

    FirstWin() = default;
    FirstWin(std::int32_t level, std::int32_t timeSpent)
        : level(level), timeSpent(timeSpent) {}

    BOOST_DESCRIBE_CLASS(FirstWin, (), (level, timeSpent), (), ())
};

class LevelSkipped final : public services::Event<LevelSkipped> {
public:
    std::int32_t level = 0;
    std::int32_t timeSpent = 0;

    LevelSkipped() = default;
    LevelSkipped(std::int32_t level, std::int32_t timeSpent)
        : level(level), timeSpent(timeSpent) {}

    BOOST_DESCRIBE_CLASS(LevelSkipped, (), (level, timeSpent), (), ())
};

class EarnVirtualCurrency final : public services::Event<EarnVirtualCurrency> {
public:
    std::string virtualCurrencyName;
    // 64 bits wide, so amounts above 2147483647 fit, while level stays at 32 bits.
    std::int64_t value = 0;
    std::string placement;
    std::int32_t level = 0;

    EarnVirtualCurrency() = default;
    // EarnVirtualCurrency("gold", 50, "shop", 7) records 50 gold at "shop" on level 7. The amount
    // is not checked for sign or zero.
    EarnVirtualCurrency(std::string virtualCurrencyName, std::int64_t value, std::string placement, std::int32_t level)
        : virtualCurrencyName(std::move(virtualCurrencyName)), value(value), placement(std::move(placement)), level(level) {}

    BOOST_DESCRIBE_CLASS(EarnVirtualCurrency, (), (virtualCurrencyName, value, placement, level), (), ())
};

// Mirrors EarnVirtualCurrency field by field. The direction is given by the class and not by the
// sign of value, so spending 50 is passed as 50.
class SpendVirtualCurrency final : public services::Event<SpendVirtualCurrency> {
public:
    std::string virtualCurrencyName;
    std::int64_t value = 0;
    std::string placement;
    std::int32_t level = 0;

    SpendVirtualCurrency() = default;
    SpendVirtualCurrency(std::string virtualCurrencyName, std::int64_t value, std::string placement, std::int32_t level)
        : virtualCurrencyName(std::move(virtualCurrencyName)), value(value), placement(std::move(placement)), level(level) {}

    BOOST_DESCRIBE_CLASS(SpendVirtualCurrency, (), (virtualCurrencyName, value, placement, level), (), ())
};

// Also covers an unsuccessful end, so a count of these events is not a count of successes unless
// success is looked at too.
class TutorialCompletion final : public services::Event<TutorialCompletion> {
public:
    bool success = false;
    std::string tutorialId;

    TutorialCompletion() = default;
    TutorialCompletion(bool success, std::string tutorialId)
        : success(success), tutorialId(std::move(tutorialId)) {}

    BOOST_DESCRIBE_CLASS(TutorialCompletion, (), (success, tutorialId), (), ())
};

// A milestone with no fields: the level is in the class name, so the event's name alone identifies
// it. Nothing here ties it to a level number; the code that creates it has to check the level.
class CompleteLevel1 final : public services::Event<CompleteLevel1> {
public:
    BOOST_DESCRIBE_CLASS(CompleteLevel1, (), (), (), ())
};

class CompleteLevel5 final : public services::Event<CompleteLevel5> {
public:
    BOOST_DESCRIBE_CLASS(CompleteLevel5, (), (), (), ())
};

class CompleteLevel10 final : public services::Event<CompleteLevel10> {
public:
    BOOST_DESCRIBE_CLASS(CompleteLevel10, (), (), (), ())
};

// Separate from CompleteLevel5, so a tracker sees two differently named events for the same level.
class WinLevel5 final : public services::Event<WinLevel5> {
public:
    BOOST_DESCRIBE_CLASS(WinLevel5, (), (), (), ())
};

class WinLevel10 final : public services::Event<WinLevel10> {
public:
    BOOST_DESCRIBE_CLASS(WinLevel10, (), (), (), ())
};

} // namespace CommonEvents

} // namespace game_template
