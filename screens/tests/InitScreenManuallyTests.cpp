/*
 * Checks that a presenter registered for manual setup is made while the container builds and is
 * announced on the signal bus. Two presenters name their constructor needs through Dependencies,
 * one that the container can meet and one that it cannot. The first test listens on the bus during
 * the build and inspects the signal it caught; the second expects the build itself to throw.
 */
#include "foundation/signals/SignalBusInstaller.h"
#include "testkit/ProjectScopeFixture.h"
#include "screens/manager/ExtensionMethod.h"
#include "screens/presenters/IScreenPresenter.h"
#include "screens/signals/ManualInitScreenSignal.h"
#include "screens/tests/FakeScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace screens {
namespace {

class HandPlacedPresenter final : public testing::FakeScreen {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus>;
    explicit HandPlacedPresenter(std::shared_ptr<foundation::SignalBus> bus) : FakeScreen(""), bus_(std::move(bus)) {}
    std::shared_ptr<foundation::SignalBus> bus_;
};

// Needs a dependency nobody registered.
class UnbuildablePresenter final : public testing::FakeScreen {
public:
    struct Missing {};
    using Dependencies = engine::di::Deps<Missing>;
    explicit UnbuildablePresenter(std::shared_ptr<Missing>) : FakeScreen("") {}
};

using InitScreenManuallyTest = testkit::ProjectScopeFixture;

TEST_F(InitScreenManuallyTest, AnnouncesAPresenterMadeByTheContainerOnceBuilt) {
    // Declared before the scope, so the list that the subscriber holds by reference is destroyed
    // after it.
    std::vector<ManualInitScreenSignal> heard;
    auto scope = BuildProject([&](engine::di::ContainerBuilder& builder) {
        foundation::SignalBusInstaller::DeclareSignal<ManualInitScreenSignal>(builder);
        // Subscribed before the announcement: build callbacks run in registration order.
        builder.RegisterBuildCallback([&](engine::di::IObjectResolver& resolver) {
            resolver.Resolve<foundation::SignalBus>()->Subscribe<ManualInitScreenSignal>(
                foundation::SignalBus::Callback<ManualInitScreenSignal>(
                    [&](const ManualInitScreenSignal& signal) { heard.push_back(signal); }));
        });
        ExtensionMethod::InitScreenManually<HandPlacedPresenter>(builder, true);
    });
    // The signal has arrived by the time BuildProject returns, with no frame stepped.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].IncludingBindData);
    auto presenter = std::dynamic_pointer_cast<HandPlacedPresenter>(heard[0].ScreenPresenter);
    ASSERT_NE(presenter, nullptr);
    // The same bus instance shows that the container injected the dependency.
    EXPECT_EQ(presenter->bus_, scope->Resolve<foundation::SignalBus>());
}

TEST_F(InitScreenManuallyTest, APresenterTheContainerCannotMakeFailsTheBuild) {
    EXPECT_ANY_THROW(BuildProject([](engine::di::ContainerBuilder& builder) {
        // The signal is declared here too: any exception would satisfy the check, so the
        // unregistered dependency should be the one thing left to fail.
        foundation::SignalBusInstaller::DeclareSignal<ManualInitScreenSignal>(builder);
        ExtensionMethod::InitScreenManually<UnbuildablePresenter>(builder, false);
    }));
}

} // namespace
} // namespace screens
