#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/collections/Dictionary.h"
#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "engine/types/TypeKey.h"
#include "foundation/di/IInitializable.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/IScreenManager.h"
#include "template_screens/bottombar/QentroBadgeNotifyView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace template_screens {

// Keeps the notification dots up to date whenever the screen on top changes. A dot is lit by its
// own condition, else when something is lit on the screen its button leads to (its badges, or the
// conditions of the badge ids known for it), one or more screens on. A game fills the tables.
// Main thread only.
class QentroBadgeNotifySystem : public foundation::IInitializable {
public:
    using Condition = std::function<bool()>;

    // A badge view as a key: by identity, whether or not it still exists.
    struct BadgeView {
        BadgeView(QentroBadgeNotifyView* view) : view(view), id(view != nullptr ? view->GetInstanceID() : 0) {}
        engine::Ref<QentroBadgeNotifyView> view;
        int id;
        bool operator==(const BadgeView& other) const { return id == other.id; }
    };
    struct BadgeViewHash {
        std::size_t operator()(const BadgeView& key) const { return std::hash<int>()(key.id); }
    };
    using BadgeViews = std::vector<BadgeView>;

    using Dependencies = engine::di::Deps<screens::IScreenManager, foundation::SignalBus>;
    QentroBadgeNotifySystem(std::shared_ptr<screens::IScreenManager> screenManager,
                            std::shared_ptr<foundation::SignalBus> signalBus);
    virtual ~QentroBadgeNotifySystem() = default;

    // Checks on every screen shown, closed or popup hidden.
    void Initialize() override;
    void CheckAllBadgeNotifyStatusWhenScreenStatusChange();
    // Refreshes the badge that leads to the screen on top and the badges shown on it; unless
    // forced, only when the screen on top changed since the last check.
    void CheckAllBadgeNotifyStatus(bool force);
    void RefreshBadgeStatus(QentroBadgeNotifyView& view);
    // A badge with no condition and no screen to follow, a screen with nothing known for it, an
    // id without a condition, or a chain that comes back to a screen it passed: not lit, the
    // missing registrations with a warning.
    bool GetBadgeStatusFromBadgeView(QentroBadgeNotifyView& view);
    bool GetBadgeStatusFromBadgeId(const std::string& id);

protected:
    engine::Dictionary<BadgeView, Condition, BadgeViewHash> badgeToConditionFunc;
    engine::Dictionary<BadgeView, engine::TypeKey, BadgeViewHash> badgeToNextScreenType;
    engine::Dictionary<engine::TypeKey, BadgeViews> screenTypeToBadges;
    engine::Dictionary<engine::TypeKey, std::vector<std::string>> screenTypeToBadgeTemp;
    engine::Dictionary<std::string, Condition> badgeToConditionFuncTemp;
    engine::Dictionary<std::string, Condition> badgeToAdapterBadgeItem;
    // The screen on top at the last check, known while it lives.
    std::weak_ptr<screens::IScreenPresenter> currentPresenter;

    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<foundation::SignalBus> signalBus;

private:
    bool IsLit(const BadgeView& view, std::vector<engine::TypeKey>& visited);
    bool IsLit(const std::string& id);

    engine::Subscriptions subscriptions;
};

} // namespace template_screens
