/*
 * Checks what the log records, using a LogCapture that collects entries while the test runs, and
 * the texts that the engine's exceptions build from their arguments. Both meet in one form, the
 * type name, a colon and the message, which appears for logged exceptions and for those held in an
 * aggregate.
 */
#include "engine/core/Exceptions.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(LogTests, CaptureSeesEverySeverityAndExceptionKind) {
    testkit::LogCapture capture;
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("broken");
    Log::Exception(InvalidOperationException("bad state"));

    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].severity, LogSeverity::Info);
    EXPECT_EQ(entries[1].severity, LogSeverity::Warning);
    EXPECT_EQ(entries[2].severity, LogSeverity::Error);
    EXPECT_EQ(entries[3].severity, LogSeverity::Exception);
    EXPECT_EQ(entries[3].message, "InvalidOperationException: bad state");
}

TEST(LogTests, WritesFromManyThreadsAreAllKept) {
    testkit::LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) Log::Info("worker line");
        });
    }
    // All writers must have finished before the count is read. Eight threads with 100 lines each
    // make 800, so a single lost entry fails the test.
    for (auto& t : threads) t.join();
    EXPECT_EQ(capture.Count("worker line"), 800u);
}

TEST(ExceptionTests, ArgumentTextsCarryTheParameter) {
    ArgumentNullException null("source");
    EXPECT_STREQ(null.what(), "Value cannot be null. (Parameter 'source')");
    EXPECT_EQ(null.ParamName(), "source");

    ArgumentOutOfRangeException range("logLevel", "0");
    EXPECT_EQ(range.ParamName(), "logLevel");
    EXPECT_EQ(range.ActualValue(), "0");
    // Looks only for the part with the value, leaving the rest of the message free to change.
    EXPECT_NE(std::string(range.what()).find("Actual value was 0."), std::string::npos);
}

TEST(ExceptionTests, AggregateKeepsEveryFailure) {
    // An exception_ptr keeps the concrete type of what it holds, so each failure can still be
    // described under its own type name later.
    AggregateException all({std::make_exception_ptr(FormatException("one")),
                            std::make_exception_ptr(KeyNotFoundException("two"))});
    ASSERT_EQ(all.Inner().size(), 2u);
    EXPECT_EQ(DescribeException(all.Inner()[1]), "KeyNotFoundException: two");
    EXPECT_NE(std::string(all.what()).find("FormatException: one"), std::string::npos);
}

} // namespace
} // namespace engine
