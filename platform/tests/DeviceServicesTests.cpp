#include "testkit/TestRuntime.h"
#include "platform/deeplinks/LocalDeepLinks.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/LocalHaptics.h"
#include "platform/device/LocalReachability.h"
#include "platform/device/LocalStoreReview.h"
#include "platform/device/SystemLanguage.h"
#include "platform/notifications/LocalNotificationCenter.h"
#include "platform/permissions/LocalPermissions.h"
#include "platform/sdk/OutsideText.h"
#include "testkit/GlobalsGuard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace platform {
namespace {

// Title comes first because the tests often need nothing else; text and intent data stay empty
// unless given.
LocalNotification Notification(std::string title, std::string text = {}, std::string intentData = {}) {
    LocalNotification notification;
    notification.Title = std::move(title);
    notification.Text = std::move(text);
    notification.IntentData = std::move(intentData);
    return notification;
}

using testkit::TestRuntime;

// The first two asks run the injected probe, and the changed state shows in the second, so no
// result is cached. The third goes to the replacement probe, which leaves the count at 2.
TEST(ReachabilityTests, TheProbeIsInjectedAndReadAtEveryAsk) {
    auto state = NetworkReachability::NotReachable;
    int probes = 0;
    LocalReachability reachability([&] {
        ++probes;
        return state;
    });
    EXPECT_EQ(reachability.InternetReachability(), NetworkReachability::NotReachable);
    state = NetworkReachability::ReachableViaLocalAreaNetwork;
    EXPECT_EQ(reachability.InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    reachability.SetProbe([] { return NetworkReachability::ReachableViaCarrierDataNetwork; });
    EXPECT_EQ(reachability.InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(probes, 2);
}

TEST(HapticsTests, PresetsAreRecordedInOrder) {
    LocalHaptics haptics;
    haptics.PlayPreset(HapticPreset::Selection);
    haptics.PlayPreset(HapticPreset::HeavyImpact);
    EXPECT_EQ(haptics.Played(), (std::vector<HapticPreset>{HapticPreset::Selection, HapticPreset::HeavyImpact}));
    // Pins the numeric value, so that reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(HapticPreset::SoftImpact), 8);
}

TEST(StoreReviewTests, ARequestEndsAtTheNextFrameOrAsScripted) {
    TestRuntime rt;
    LocalStoreReview review(rt.GetRuntime());
    auto first = review.RequestReview();
    // Pushed after the first request, which still succeeds: a request takes its answer when it is
    // made, not when the frame delivers it.
    review.Answers().Push(ScriptedAnswer::Never());
    rt.Step();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    review.Answers().Push(ScriptedAnswer::Never());
    // Takes a Never from the queue, so the task stays pending through ten frames. The request is
    // counted even though it gets no answer.
    auto second = review.RequestReview();
    rt.StepFrames(10);
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_EQ(review.RequestCount(), 2);
}

TEST(DeviceProfileTests, ModelLanguageAndInstallMode) {
    testkit::GlobalsGuard globals;
    DeviceProfile::SetModelOverride("Pixel 7");
    SystemLanguage::SetOverride("Turkish");
    EXPECT_EQ(DeviceProfile::Model(), "Pixel 7");
    EXPECT_EQ(DeviceProfile::SystemLanguageName(), "Turkish");
    EXPECT_EQ(ToString(DeviceProfile::GetInstallMode()), "Store");
    DeviceProfile::ResetModelOverride();
    SystemLanguage::ResetOverride();
    // With the overrides gone the model comes from the machine itself, so the test can ask only
    // for non-empty, valid UTF-8.
    const auto model = DeviceProfile::Model();
    EXPECT_FALSE(model.empty());
    EXPECT_TRUE(OutsideText::IsValidUtf8(model));
}

TEST(NotificationCenterTests, NotificationsNeedTheirChannelAndCancelAllClearsThem) {
    testkit::LogCapture log;
    LocalNotificationCenter center;
    // An unknown channel gives -1 and a log line, while a scheduled notification gets an id above
    // 0.
    EXPECT_EQ(center.SendNotification(Notification("t"), "reminders"), -1);
    EXPECT_TRUE(log.Contains("no channel reminders"));
    center.RegisterNotificationChannel(NotificationChannel{"reminders", "Reminders", "Daily", NotificationImportance::Default});
    const int id = center.SendNotification(Notification("t", "b"), "reminders");
    EXPECT_GT(id, 0);
    ASSERT_EQ(center.ScheduledNotifications().size(), 1u);
    EXPECT_EQ(center.ScheduledNotifications()[0].notification.Text, "b");
    center.CancelAllNotifications();
    EXPECT_TRUE(center.ScheduledNotifications().empty());
    // Sending a notification does not count as opening the game through one, so there is no
    // intent.
    EXPECT_FALSE(center.GetLastNotificationIntent());
}

// Each invalid byte in these rows becomes U+FFFD, three bytes long: "\xff\xfe" gives two marks and
// the lone "\xC3" one. The long text is made of one-byte characters, so the cut falls at exactly
// kMaxTextBytes. A warning is expected just for the rows whose text changes.
TEST(NotificationCenterTests, TheOpeningNotificationsTextsAreCleaned) {
    const std::string huge(1024 * 1024, 'x');
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
        bool logged;
    };
    const std::vector<Case> cases{
        {"plain", "Come back!", "Come back!", false},
        {"empty", "", "", false},
        {"non-UTF-8", "bad \xff\xfe end", "bad \xEF\xBF\xBD\xEF\xBF\xBD end", true},
        {"truncated sequence", "caf\xC3", "caf\xEF\xBF\xBD", true},
        {"1 MB", huge, std::string(LocalNotificationCenter::kMaxTextBytes, 'x'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::LogCapture log;
        LocalNotificationCenter center;
        // The same text goes in as body and as intent data, because both come from outside and
        // both have to be cleaned.
        center.SetOpenedBy(Notification("Title", c.text, c.text));
        const auto opened = center.GetLastNotificationIntent();
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->Text, c.expected);
        EXPECT_EQ(opened->IntentData, c.expected);
        EXPECT_EQ(opened->Title, "Title");
        EXPECT_EQ(log.Contains(engine::LogSeverity::Warning, "cleaned"), c.logged);
    }
}

TEST(PermissionsTests, EverythingIsGrantedUnlessScripted) {
    TestRuntime rt;
    LocalPermissions permissions(rt.GetRuntime());
    EXPECT_TRUE(permissions.HasUserAuthorizedPermission("android.permission.CAMERA"));
    EXPECT_EQ(permissions.GetNotificationPermissionStatus(), NotificationPermissionStatus::Allowed);
    EXPECT_EQ(permissions.SdkVersion(), 34);

    struct Case {
        PermissionAnswer answer;
        std::string expected;
    };
    for (const Case& c : {Case{PermissionAnswer::Granted, "granted"}, Case{PermissionAnswer::Denied, "denied"},
                         Case{PermissionAnswer::DeniedAndDontAskAgain, "never"}}) {
        SCOPED_TRACE(c.expected);
        // Taken away at the start of each round, since the Granted round leaves the permission
        // authorized.
        permissions.SetAuthorized("android.permission.RECORD_AUDIO", false);
        permissions.SetAnswer("android.permission.RECORD_AUDIO", c.answer);
        std::string answer;
        PermissionCallbacks callbacks;
        callbacks.PermissionGranted = [&](const std::string&) { answer = "granted"; };
        callbacks.PermissionDenied = [&](const std::string&) { answer = "denied"; };
        callbacks.PermissionDeniedAndDontAskAgain = [&](const std::string&) { answer = "never"; };
        permissions.RequestUserPermission("android.permission.RECORD_AUDIO", callbacks);
        // The callback must not run inside the request; it comes with the next step.
        EXPECT_EQ(answer, "");
        rt.Step();
        EXPECT_EQ(answer, c.expected);
        // Of the three answers, Granted alone changes the authorization.
        EXPECT_EQ(permissions.HasUserAuthorizedPermission("android.permission.RECORD_AUDIO"), c.answer == PermissionAnswer::Granted);
    }
    EXPECT_EQ(permissions.Requests().size(), 3u);
}

// Each URL is tried both as an activation and as the launch URL, so a refused one logs two
// warnings. For an accepted URL the listener hears one call, from the activation; setting the
// launch URL raises no event.
TEST(DeepLinksTests, OutsideUrlsAreRefusedWithALogLineThatNeverQuotesThem) {
    struct Case {
        const char* name;
        std::string url;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"plain", "puzzlegame://level/3?from=mail", true},
        {"unicode", "puzzlegame://ünïcode", true},
        {"empty", "", false},
        {"1 MB", "puzzlegame://" + std::string(1024 * 1024, 'x'), false},
        {"non-UTF-8", "puzzlegame://\xff\xfe", false},
        {"control character", "puzzlegame://a\nb", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime rt;
        LocalDeepLinks links(rt.GetRuntime());
        std::vector<std::string> activated;
        links.DeepLinkActivated().Add([&](const std::string& url) { activated.push_back(url); });
        EXPECT_EQ(links.Activate(c.url), c.accepted);
        EXPECT_EQ(links.SetLaunchUrl(c.url), c.accepted);
        rt.Step();
        EXPECT_EQ(activated.size(), c.accepted ? 1u : 0u);
        // A refused URL leaves the stored one empty.
        EXPECT_EQ(links.AbsoluteURL(), c.accepted ? c.url : "");
        EXPECT_EQ(rt.Log().Count(engine::LogSeverity::Warning, "refused"), c.accepted ? 0u : 2u);
        // Only the oversized URL holds such a run of x, so this catches a log line that quotes
        // even a small part of it.
        EXPECT_FALSE(rt.Log().Contains("xxxxxxxx"));
    }
}

TEST(DeepLinksTests, AnActivationFromAWorkerArrivesOnTheMainThread) {
    TestRuntime rt;
    LocalDeepLinks links(rt.GetRuntime());
    std::atomic<int> where{0};
    links.DeepLinkActivated().Add([&](const std::string&) { where = rt.GetRuntime().IsMainThread() ? 1 : 2; });
    links.Activate("puzzlegame://x", ScriptedAnswer::Succeed().OnWorker());
    ASSERT_TRUE(rt.RunUntil([&] { return where.load() != 0; }));
    EXPECT_EQ(where.load(), 1);
}

TEST(OutsideTextTests, CleaningRepairsAndNeverSplitsACodePoint) {
    // The overlong pair C0 AF gives two marks, one per byte. The literal is split before "b"
    // because b is a hex digit and would join the escape.
    EXPECT_EQ(OutsideText::Clean("a\xC0\xAF" "b", 100), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
    // Four bytes with a limit of 3: a cut at 3 would split the second character, so only the first
    // one, two bytes long, remains.
    EXPECT_EQ(OutsideText::Clean("\xC3\xA9\xC3\xA9", 3), "\xC3\xA9");
    // The limit applies after the repair. The mark needs three bytes and 2 are allowed, so nothing
    // is left.
    EXPECT_EQ(OutsideText::Clean("\xff", 2), "");
}

} // namespace
} // namespace platform
