/*
 * Checks that the install id, install date and first-launch flag are saved as soon as they are
 * made, by dropping unsaved preferences between two DeviceInfo objects that share one store.
 */
#include "services/session/DeviceInfo.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>

namespace services {
namespace {

using namespace std::chrono;

class DeviceInfoTests : public testkit::ProjectScopeFixture {};

TEST_F(DeviceInfoTests, TheFirstRunsKeysSurviveARunKilledBeforeTheNextSave) {
    runtime.SetUtcNow(sys_days{year{2026} / 12 / 20} + hours{14} + minutes{5} + seconds{9});
    std::string installId;
    {
        DeviceInfo firstRun(preferences);
        installId = firstRun.InstallId();
        // The first call answers true and uses the flag up, so the second one answers false within
        // the same run.
        EXPECT_TRUE(firstRun.IsFirstLaunch());
        EXPECT_FALSE(firstRun.IsFirstLaunch());
        EXPECT_EQ(firstRun.InstallId(), installId);
    }
    EXPECT_TRUE(std::regex_match(installId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << installId;
    EXPECT_EQ(preferences->GetString(DeviceInfo::InstallDateKey), "12/20/2026 14:05:09");
    EXPECT_EQ(preferences->GetInt(DeviceInfo::FirstLaunchKey), 1);

    // Killed before anything else saved, then run again a day later: nothing is made anew.
    preferences->DiscardUnsaved();
    // A day later, so an install date written anew would read 12/21/2026 and be noticed.
    runtime.SetUtcNow(sys_days{year{2026} / 12 / 21});
    DeviceInfo secondRun(preferences);
    EXPECT_FALSE(secondRun.IsFirstLaunch());
    EXPECT_EQ(secondRun.InstallId(), installId);
    EXPECT_EQ(preferences->GetString(DeviceInfo::InstallDateKey), "12/20/2026 14:05:09");
}

} // namespace
} // namespace services
