/*
 * Checks that focus and pause changes are broadcast to subscribers and also stored, so code that
 * asks later still reads the latest state.
 */
#include "engine/app/ApplicationEvents.h"
#include "testkit/GlobalsGuard.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class ApplicationFocusTests : public ::testing::Test {
protected:
    testkit::GlobalsGuard globals;
};

TEST_F(ApplicationFocusTests, FocusAndPauseAreReportedAndKeptForLaterReaders) {
    EXPECT_FALSE(ApplicationEvents::IsPaused());
    EXPECT_TRUE(ApplicationEvents::HasFocus());

    // Handlers see the new state while they run.
    std::vector<bool> seen;
    // Records whether the argument already matches the stored value; broadcasting before storing
    // would put false in the list.
    ApplicationEvents::Focus().Add([&](bool hasFocus) { seen.push_back(hasFocus == ApplicationEvents::HasFocus()); });
    ApplicationEvents::Pause().Add([&](bool paused) { seen.push_back(paused == ApplicationEvents::IsPaused()); });

    ApplicationEvents::RaiseFocus(false);
    ApplicationEvents::RaisePause(true);
    EXPECT_FALSE(ApplicationEvents::HasFocus());
    EXPECT_TRUE(ApplicationEvents::IsPaused());
    ApplicationEvents::RaisePause(false);
    ApplicationEvents::RaiseFocus(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(ApplicationEvents::IsPaused());

    // Pause is left on so that Reset has a flag to undo as well as the handlers, which capture the
    // local vector.
    ApplicationEvents::RaisePause(true);
    ApplicationEvents::Reset();
    EXPECT_FALSE(ApplicationEvents::IsPaused());
    EXPECT_TRUE(ApplicationEvents::Focus().IsEmpty());
}

} // namespace
} // namespace engine
