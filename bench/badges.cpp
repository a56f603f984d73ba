// Cost of the badge check that one screen signal starts: the simple home screen on top shows 200
// badges, each at the head of a chain of depth 3 (badge -> screen -> badge -> screen -> badge with
// its own condition), every screen of a chain its own. No condition is met, so every chain is
// walked to its end: the worst case of a check. Real screen manager and signal bus, on a test
// runtime.
#include "engine/scene/SceneObject.h"
#include "screens/signals/ScreenShowSignal.h"
#include "template_screens/bottombar/QentroBadgeNotifySystem.h"
#include "template_screens/home/QentroHomeSimpleScreenPresenter.h"
#include "testkit/TemplateSceneFixture.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using template_screens::QentroBadgeNotifySystem;
using template_screens::QentroBadgeNotifyView;

constexpr int kBadges = 200;

template <int N>
struct Screen {};

template <int... N>
std::array<engine::TypeKey, sizeof...(N)> ScreenKeys(std::integer_sequence<int, N...>) {
    return {engine::TypeKey::Of<Screen<N>>()...};
}

// A game's registrations, through the system's tables.
class Badges final : public QentroBadgeNotifySystem {
public:
    using QentroBadgeNotifySystem::QentroBadgeNotifySystem;

    void Chain(engine::TypeKey top, const std::array<QentroBadgeNotifyView*, 3>& chain, engine::TypeKey first,
               engine::TypeKey second, const bool& lit) {
        screenTypeToBadges[top].push_back(chain[0]);
        badgeToNextScreenType.Set(chain[0], first);
        screenTypeToBadges[first].push_back(chain[1]);
        badgeToNextScreenType.Set(chain[1], second);
        screenTypeToBadges[second].push_back(chain[2]);
        badgeToConditionFunc.Set(chain[2], [&lit] { return lit; });
    }
    // The next signal finds a new screen on top.
    void ForgetTop() { currentPresenter.reset(); }
};

class BadgeProject : public testkit::TemplateSceneFixture {
public:
    BadgeProject() {
        Start();
        badges = std::make_shared<Badges>(manager, bus);
        const auto screens = ScreenKeys(std::make_integer_sequence<int, 2 * kBadges>());
        const auto home = engine::TypeKey::Of<template_screens::QentroHomeSimpleScreenPresenter>();
        for (int i = 0; i < kBadges; ++i) {
            std::array<QentroBadgeNotifyView*, 3> chain{};
            for (auto& view : chain) view = MakeBadge();
            badges->Chain(home, chain, screens[static_cast<std::size_t>(2 * i)], screens[static_cast<std::size_t>(2 * i + 1)],
                          lit);
        }
        badges->Initialize();
        auto open = manager->OpenScreen<template_screens::QentroHomeSimpleScreenPresenter>();
        if (!runtime.RunUntil([&] { return open.IsCompleted(); })) throw std::runtime_error("the home screen did not open");
        signal.ScreenPresenter = open.GetResult();
    }

    // One signal; the check runs only for a new screen on top, so each is told it is new.
    void Signal() {
        badges->ForgetTop();
        bus->Fire(signal);
    }

private:
    QentroBadgeNotifyView* MakeBadge() {
        auto* object = engine::SceneObject::Create("Badge");
        auto* view = object->AddComponent<QentroBadgeNotifyView>();
        auto* dot = engine::SceneObject::Create("Dot");
        dot->GetTransform()->SetParent(object->GetTransform(), false);
        view->badge = dot;
        return view;
    }
    void TestBody() override {}

    std::shared_ptr<Badges> badges;
    screens::ScreenShowSignal signal;
    bool lit = false;
};

void BM_BadgeCheckOfOneScreenSignal(benchmark::State& state) {
    BadgeProject project;
    for (auto _ : state) project.Signal();
    state.counters["badges"] = kBadges;
    state.counters["depth"] = 3;
    state.SetItemsProcessed(state.iterations() * kBadges);
}
BENCHMARK(BM_BadgeCheckOfOneScreenSignal)->Unit(benchmark::kMicrosecond);

} // namespace
