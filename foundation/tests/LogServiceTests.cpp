/*
 * Checks how LogService maps levels, exceptions and colours to captured log entries. A LogCapture
 * sees what is written during its lifetime, and constructing the service itself writes a line. The
 * order of the two locals therefore decides what is counted: the first test opens the capture
 * before the service to see that line, the others open it afterwards so that their entry counts
 * start from zero.
 */
#include "foundation/log/LogService.h"

#include "engine/core/Exceptions.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace foundation {
namespace {

using testkit::LogCapture;
using engine::LogSeverity;

TEST(LogServiceTests, ConstructionWritesTheInitLine) {
    LogCapture capture;
    LogService service;
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].severity, LogSeverity::Info);
    EXPECT_EQ(entries[0].message, "--Init Log service!--");
}

// Three entries come from Log with an explicit level and two from the shorthand methods, so the
// table holds five rows in call order. The size assertion must stop the test on a mismatch,
// because the loop indexes expected by the entry count.
TEST(LogServiceTests, EachLevelReachesTheMatchingSeverity) {
    LogService service;
    LogCapture capture;
    service.Log("plain", LogLevel::LOG);
    service.Log("careful", LogLevel::WARNING);
    service.Log("broken", LogLevel::ERROR);
    service.Warning("warned");
    service.Error("failed");

    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 5u);
    const std::pair<LogSeverity, std::string> expected[] = {
        {LogSeverity::Info, "plain"},      {LogSeverity::Warning, "careful"},
        {LogSeverity::Error, "broken"},    {LogSeverity::Warning, "warned"},
        {LogSeverity::Error, "failed"},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].severity, expected[i].first) << i;
        EXPECT_EQ(entries[i].message, expected[i].second) << i;
    }
}

// EXCEPTION is a defined level that Log accepts and silently drops. This differs from the
// undefined values in the next test, which throw.
TEST(LogServiceTests, ExceptionLevelWritesNothing) {
    LogService service;
    LogCapture capture;
    EXPECT_NO_THROW(service.Log("hidden", LogLevel::EXCEPTION));
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(LogServiceTests, UndefinedLevelThrowsOutOfRangeNamingTheArgument) {
    LogService service;
    LogCapture capture;
    // The cast lets integers with no matching enumerator reach Log. ADD_FAILURE records a missing
    // throw without ending the test, so the remaining values still run.
    for (int value : {0, 5, -1}) {
        try {
            service.Log("text", static_cast<LogLevel>(value));
            ADD_FAILURE() << "no exception for " << value;
        } catch (const engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "logLevel");
            EXPECT_EQ(e.ActualValue(), std::to_string(value));
        }
    }
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(LogServiceTests, ExceptionIsWrittenAtExceptionSeverity) {
    LogService service;
    LogCapture capture;
    service.Exception(engine::InvalidOperationException("bad state"));
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].severity, LogSeverity::Exception);
    EXPECT_EQ(entries[0].message, "InvalidOperationException: bad state");
}

// Each channel is multiplied by 255, truncated towards zero and cut to its low byte, so
// out-of-range colours wrap instead of saturating: 1.5 gives 382, which is 0x17E and prints as 7E.
// Alpha never appears in the tag, and an absent colour means white.
TEST(LogServiceTests, LogWithColorWritesTheColourTag) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::optional<engine::Color> colour;
        const char* digits;
    };
    const Case cases[] = {
        {std::nullopt, "FFFFFF"},
        {engine::Color::Green(), "00FF00"},
        {engine::Color::Red(), "FF0000"},
        {engine::Color{0.5f, 0.25f, 0.0f, 0.0f}, "7F3F00"}, // 127.5 and 63.75 truncated
        {engine::Color{1.5f, 2.0f, 1.0f / 255.0f}, "7EFE01"}, // 382 -> 7E, 510 -> FE
        {engine::Color{-0.5f, -1.0f, 0.999f}, "8101FE"},  // -127 -> 81, -255 -> 01, 254.7
        {engine::Color{nan, inf, -inf}, "00FF00"},        // NaN -> 0, +inf -> max, -inf -> min
        {engine::Color{1e30f, -1e30f, 0.0f}, "FF0000"},  // beyond int64: clamped
    };
    LogService service;
    for (const auto& c : cases) {
        // A fresh capture per case keeps the expected count at one. The {0} in the text must come
        // out untouched, as no formatting is applied.
        LogCapture capture;
        service.LogWithColor("Saved {0}", c.colour);
        const auto entries = capture.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].severity, LogSeverity::Info);
        EXPECT_EQ(entries[0].message, std::string("<color=#") + c.digits + ">Saved {0}</color>");
    }
}

TEST(LogServiceTests, LogWithColorThroughTheInterfaceDefaultsToWhite) {
    LogService service;
    // C++ takes default arguments from the static type of the call, so the one-argument form is
    // exercised through the interface reference and not through the concrete class.
    ILogService& log = service;
    LogCapture capture;
    log.LogWithColor("hi");
    EXPECT_TRUE(capture.Contains(LogSeverity::Info, "<color=#FFFFFF>hi</color>"));
}

} // namespace
} // namespace foundation
