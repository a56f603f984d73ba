/*
 * Works out which notification dots are lit and refreshes those tied to the screen on top. Screen
 * signals lead to CheckAllBadgeNotifyStatus, which picks the views to refresh; each view is then
 * resolved by IsLit, going from the badge to the screen it leads to and on to that screen's badges
 * or ids. The tables are only read here, so they have to be filled before a check can light
 * anything.
 */
#include "template_screens/bottombar/QentroBadgeNotifySystem.h"

#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"
#include "screens/signals/PopupHiddenSignal.h"
#include "screens/signals/ScreenCloseSignal.h"
#include "screens/signals/ScreenShowSignal.h"

#include <algorithm>
#include <utility>

namespace template_screens {

QentroBadgeNotifySystem::QentroBadgeNotifySystem(std::shared_ptr<screens::IScreenManager> screenManager,
                                                 std::shared_ptr<foundation::SignalBus> signalBus)
    : screenManager(std::move(screenManager)), signalBus(std::move(signalBus)) {}

void QentroBadgeNotifySystem::Initialize() {
    const auto check = foundation::SignalBus::Action::Bind(
        this, &QentroBadgeNotifySystem::CheckAllBadgeNotifyStatusWhenScreenStatusChange);
    subscriptions.Add(signalBus->SubscribeScoped<screens::ScreenShowSignal>(check));
    subscriptions.Add(signalBus->SubscribeScoped<screens::ScreenCloseSignal>(check));
    subscriptions.Add(signalBus->SubscribeScoped<screens::PopupHiddenSignal>(check));
}

void QentroBadgeNotifySystem::CheckAllBadgeNotifyStatusWhenScreenStatusChange() { CheckAllBadgeNotifyStatus(false); }

void QentroBadgeNotifySystem::CheckAllBadgeNotifyStatus(bool force) {
    const std::shared_ptr<screens::IScreenPresenter> current = screenManager->CurrentActiveScreen().Value();
    // Compares ownership rather than addresses, so a new presenter placed where a destroyed one
    // was still counts as a change. Two empty pointers count as the same: with no screen on top at
    // the first check, an unforced call returns here.
    const bool same = !current.owner_before(currentPresenter) && !currentPresenter.owner_before(current);
    if (!force && same) return;
    // Stored even when null, so a screen that leaves the top and comes back after a check with
    // nothing on top is refreshed again.
    currentPresenter = current;
    if (current == nullptr) return;
    const engine::TypeKey type = engine::TypeKey::OfInstance(*current);
    // The table runs from badge to screen, so finding the badge that leads here takes a scan by
    // value. The first match ends it, even if its view is gone.
    for (const auto& [badge, next] : badgeToNextScreenType) {
        if (next != type) continue;
        if (auto* view = badge.view.TryGet()) RefreshBadgeStatus(*view);
        break;
    }
    if (const BadgeViews* shown = screenTypeToBadges.Find(type)) {
        // A refresh may not change the table, but a condition is the game's code: walk a copy.
        const BadgeViews badges = *shown;
        for (const auto& badge : badges) {
            if (auto* view = badge.view.TryGet()) RefreshBadgeStatus(*view);
        }
    }
}

void QentroBadgeNotifySystem::RefreshBadgeStatus(QentroBadgeNotifyView& view) {
    const bool lit = GetBadgeStatusFromBadgeView(view);
    // The status is worked out first, so the conditions run even for a view without a dot.
    if (auto* dot = view.badge.TryGet()) dot->SetActive(lit);
}

bool QentroBadgeNotifySystem::GetBadgeStatusFromBadgeView(QentroBadgeNotifyView& view) {
    // Starts empty for each query and is shared by the whole recursion below it.
    std::vector<engine::TypeKey> visited;
    return IsLit(BadgeView(&view), visited);
}

bool QentroBadgeNotifySystem::GetBadgeStatusFromBadgeId(const std::string& id) { return IsLit(id); }

bool QentroBadgeNotifySystem::IsLit(const BadgeView& view, std::vector<engine::TypeKey>& visited) {
    // A badge's own condition is final: when it says false, the screen behind the badge is not
    // looked at.
    if (const Condition* condition = badgeToConditionFunc.Find(view)) return (*condition)();
    const engine::TypeKey* next = badgeToNextScreenType.Find(view);
    if (next == nullptr) {
        const auto* live = view.view.TryGet();
        engine::Log::Warning("QentroBadgeNotifySystem: the badge " + (live != nullptr ? live->badgeId : std::string()) +
                             " has no condition and leads to no screen");
        return false;
    }
    // A screen already passed on the way adds nothing: a cycle is not lit.
    if (std::find(visited.begin(), visited.end(), *next) != visited.end()) return false;
    // Never taken off again, so a screen reached by two routes is searched once. For example, a
    // badge leads to S, a badge on S leads to T, and one on T leads back to S: that last one
    // returns false, and the first stays dark unless something else on S or T is lit.
    visited.push_back(*next);
    // An entry here, even an empty list, settles the answer; the badge ids below count only for a
    // screen without one.
    if (const BadgeViews* badges = screenTypeToBadges.Find(*next)) {
        const BadgeViews onNext = *badges;
        for (const auto& badge : onNext) {
            if (IsLit(badge, visited)) return true;
        }
        return false;
    }
    const std::vector<std::string>* ids = screenTypeToBadgeTemp.Find(*next);
    if (ids == nullptr) {
        engine::Log::Warning("QentroBadgeNotifySystem: nothing is registered for the screen " + next->Name());
        return false;
    }
    const std::vector<std::string> known = *ids;
    // Stops at the first lit id, so the conditions of later ids may not run.
    return std::any_of(known.begin(), known.end(), [this](const std::string& id) { return IsLit(id); });
}

bool QentroBadgeNotifySystem::IsLit(const std::string& id) {
    // An id present in both tables is answered by this one alone, even when its condition says
    // false.
    if (const Condition* condition = badgeToConditionFuncTemp.Find(id)) return (*condition)();
    if (const Condition* condition = badgeToAdapterBadgeItem.Find(id)) return (*condition)();
    engine::Log::Warning("QentroBadgeNotifySystem: no condition for the badge id " + id);
    return false;
}

ENGINE_REGISTER_TYPE(QentroBadgeNotifySystem, "Qentro.") {
    module.Class<QentroBadgeNotifySystem>(names).Interface<foundation::IInitializable>();
}

} // namespace template_screens
